// Runs the glTF validator over the files named on the command line. Prints every message, and fails when any file
// has an error or a warning.
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import validator from 'gltf-validator';

let failed = false;
for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(readFileSync(file)), { uri: basename(file), maxIssues: 50 });
    const { numErrors, numWarnings, messages } = report.issues;
    for (const message of messages)
        console.log(`${file}: ${['error', 'warning', 'info', 'hint'][message.severity]}: ${message.code} ${message.pointer ?? ''} ${message.message}`);
    console.log(`${file}: ${numErrors} errors, ${numWarnings} warnings`);
    if (numErrors > 0 || numWarnings > 0)
        failed = true;
}
process.exit(failed ? 1 : 0);
