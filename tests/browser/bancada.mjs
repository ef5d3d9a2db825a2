// The bench every browser test runs on: its options (--tavirel, --preload,
// --web, --artifacts, --chromium), a fresh folder for its database, the
// tavirel command on that database, the host started on a free loopback
// port (the first start prints the administrator's password: the test
// signs in with it, as a newcomer does), and the numbered screenshots of
// the run, in an artifacts folder holding this run's only.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

function opcoes(argv) {
  const o = {};
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const nome of ["tavirel", "preload", "web", "artifacts", "chromium"])
    if (!o[nome]) throw new Error(`falta --${nome}`);
  return o;
}

export function criarBancada(argv) {
  const o = opcoes(argv);
  const pasta = mkdtempSync(path.join(tmpdir(), "tavirel-browser-"));
  const banco = path.join(pasta, "web.fdb");
  // Only the host's own children get the test classes.
  const ambiente = { ...process.env, LD_PRELOAD: o.preload, TAVIREL_LOG: path.join(pasta, "tavirel.log") };
  rmSync(o.artifacts, { recursive: true, force: true });  // only this run's captures
  mkdirSync(o.artifacts, { recursive: true });
  const bancada = { o, pasta, banco, senha: "", passo: 0 };

  // The command's standard output; a failure throws with what it printed.
  bancada.tavirel = (argumentos, entrada) => {
    const r = spawnSync(o.tavirel, [...argumentos, "--database", banco], { env: ambiente, input: entrada, encoding: "utf8" });
    if (r.status !== 0) throw new Error(`tavirel ${argumentos.join(" ")}: ${r.stderr || r.stdout}`);
    return r.stdout;
  };

  // Resolves to {filho, endereco} once the host listens.
  bancada.servir = () => {
    const filho = spawn(o.tavirel, ["serve", "--database", banco, "--listen", "127.0.0.1:0", "--web", o.web],
      { env: ambiente, stdio: ["ignore", "pipe", "pipe"] });
    let saida = "";
    return new Promise((resolver, rejeitar) => {
      const limite = setTimeout(() => rejeitar(new Error("o servidor não respondeu: " + saida)), 30000);
      const ler = (dados) => {
        saida += dados;
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(saida);
        const primeiro = /criado o administrador admin com a senha (\S+)/.exec(saida);
        if (primeiro) bancada.senha = primeiro[1];
        if (m) {
          clearTimeout(limite);
          resolver({ filho, endereco: `http://127.0.0.1:${m[1]}/` });
        }
      };
      filho.stdout.on("data", ler);
      filho.stderr.on("data", ler);
      filho.on("exit", (codigo) => rejeitar(new Error(`o servidor saiu (${codigo}): ${saida}`)));
    });
  };

  // The next numbered screenshot's path ("07-nome.png").
  bancada.proximaFoto = (nome) => path.join(o.artifacts, `${String(++bancada.passo).padStart(2, "0")}-${nome}.png`);
  bancada.foto = (pagina, nome) => pagina.screenshot({ path: bancada.proximaFoto(nome), fullPage: true });

  // Stops the host (the database is then free for the command line).
  bancada.parar = async (servidor) => {
    if (!servidor) return;
    servidor.filho.removeAllListeners("exit");
    servidor.filho.kill("SIGTERM");
    await new Promise((r) => servidor.filho.once("exit", r));
  };
  // Stops the host and removes the run's folder.
  bancada.encerrar = async (servidor) => {
    await bancada.parar(servidor);
    rmSync(pasta, { recursive: true, force: true });
  };
  // The run: a fresh demo database, the host, a page of Debian's chromium
  // (1280 pixels wide, pt-BR) given to `passos(pagina, endereco)` (a
  // failure's screenshot kept, a script error of the page a failure), then
  // `depois()` with the host stopped (the command line on the same
  // database). Exits 0 when all held.
  bancada.rodar = async (passos, depois) => {
    let navegador = null;
    let servidor = null;
    let codigo = 0;
    try {
      bancada.tavirel(["db", "init", "--demo"]);
      servidor = await bancada.servir();
      if (!bancada.senha) throw new Error("o primeiro início não mostrou a senha do administrador");
      navegador = await chromium.launch({ executablePath: o.chromium, headless: true, args: ["--no-sandbox"] });
      const pagina = await navegador.newPage({ viewport: { width: 1280, height: 860 }, locale: "pt-BR", acceptDownloads: true });
      pagina.setDefaultTimeout(20000);
      const errosDaPagina = [];
      pagina.on("pageerror", (e) => errosDaPagina.push(e.message));
      try {
        await passos(pagina, servidor.endereco);
      } catch (e) {
        await bancada.foto(pagina, "falha").catch(() => {});
        throw e;
      }
      if (errosDaPagina.length) throw new Error("erros de script na página: " + errosDaPagina.join("; "));
      await bancada.parar(servidor);
      servidor = null;
      if (depois) await depois();
      console.log(`ok: ${bancada.passo} passos, capturas em ${o.artifacts}`);
    } catch (e) {
      console.error("FALHOU:", e.message);
      codigo = 1;
    } finally {
      if (navegador) await navegador.close().catch(() => {});
      await bancada.encerrar(servidor);
    }
    process.exit(codigo);
  };
  return bancada;
}
