// Writes the module's bytes into a script, for pages opened from a folder:
//   node module_script.mjs fringolab-core.wasm fringolab-core-wasm.js
import { readFileSync, writeFileSync } from 'node:fs';

const [module, script] = process.argv.slice(2);
const base64 = readFileSync(module).toString('base64');
writeFileSync(script, `// Fringolab's module, made from fringolab-core.wasm by the build.\nvar fringolabCoreBytes = '${base64}';\n`);
