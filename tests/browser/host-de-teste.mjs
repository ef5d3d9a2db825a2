// What the browser tests share: their options, a fresh database with a
// host serving it on a free loopback port (the test classes preloaded into
// its children only), the numbered screenshots of the run, the run itself
// (the demo database, the browser, the page's script errors, the exit
// code), and a menu item opened through its categories as a person opens it.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

// --tavirel --preload --web --artifacts --chromium, each required.
export function opcoes(argv) {
  const o = {};
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const nome of ["tavirel", "preload", "web", "artifacts", "chromium"])
    if (!o[nome]) throw new Error(`falta --${nome}`);
  return o;
}

// A database of its own in a temporary folder, and the host over it. The
// first start on a database without users creates the administrator and
// prints its password once: `senha` keeps it, as a newcomer would.
export class HostDeTeste {
  constructor(o, prefixo, arquivo) {
    this.o = o;
    this.pasta = mkdtempSync(path.join(tmpdir(), prefixo));
    this.banco = path.join(this.pasta, arquivo);
    this.senha = "";
    this.ambiente = { ...process.env, LD_PRELOAD: o.preload, TAVIREL_LOG: path.join(this.pasta, "tavirel.log") };
    this.servidor = null;
  }

  // A command on the database; its output, or an error with what it said.
  tavirel(argumentos, entrada) {
    const r = spawnSync(this.o.tavirel, [...argumentos, "--database", this.banco],
      { env: this.ambiente, input: entrada, encoding: "utf8" });
    if (r.status !== 0) throw new Error(`tavirel ${argumentos.join(" ")}: ${r.stderr || r.stdout}`);
    return r.stdout;
  }

  // Starts the host on a free loopback port; resolves to {filho, endereco}.
  servir() {
    const filho = spawn(this.o.tavirel, ["serve", "--database", this.banco, "--listen", "127.0.0.1:0", "--web", this.o.web],
      { env: this.ambiente, stdio: ["ignore", "pipe", "pipe"] });
    let saida = "";
    let ouvindo = false;
    return new Promise((resolver, rejeitar) => {
      const limite = setTimeout(() => rejeitar(new Error("o servidor não respondeu: " + saida)), 30000);
      // Only the first announcement counts: later output (its shutdown's
      // among it) must not bring back a host already stopped.
      const ler = (dados) => {
        if (ouvindo) return;
        saida += dados;
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(saida);
        const primeiro = /criado o administrador admin com a senha (\S+)/.exec(saida);
        if (primeiro) this.senha = primeiro[1];
        if (m) {
          ouvindo = true;
          clearTimeout(limite);
          this.servidor = { filho, endereco: `http://127.0.0.1:${m[1]}/` };
          resolver(this.servidor);
        }
      };
      filho.stdout.on("data", ler);
      filho.stderr.on("data", ler);
      filho.on("exit", (codigo) => rejeitar(new Error(`o servidor saiu (${codigo}): ${saida}`)));
    });
  }

  // The host stopped: the database is free for the command line.
  async parar() {
    const s = this.servidor;
    this.servidor = null;
    if (!s) return;
    s.filho.removeAllListeners("exit");
    s.filho.kill("SIGTERM");
    await new Promise((r) => s.filho.once("exit", r));
  }

  // The host stopped and the folder gone.
  async encerrar() {
    await this.parar();
    rmSync(this.pasta, { recursive: true, force: true });
  }
}

// The run's screenshots, numbered in the order taken; only this run's are kept.
export class Capturas {
  constructor(pasta) {
    this.pasta = pasta;
    this.passo = 0;
    rmSync(pasta, { recursive: true, force: true });
    mkdirSync(pasta, { recursive: true });
  }

  // The next capture's file.
  proxima(nome) {
    this.passo += 1;
    return path.join(this.pasta, `${String(this.passo).padStart(2, "0")}-${nome}.png`);
  }

  async foto(pagina, nome) {
    await pagina.screenshot({ path: this.proxima(nome), fullPage: true });
  }
}

// The item opened through its categories, each opened unless it is already.
export async function abrirNoMenu(pagina, categorias, action) {
  const item = `a[data-action=${action}]`;
  let ramo = pagina.locator("#arvore-menu > ul");
  for (const legenda of categorias) {
    const no = ramo.locator(":scope > li > details").filter({ has: pagina.locator(item) })
      .filter({ has: pagina.locator(":scope > summary", { hasText: new RegExp(`^${legenda}$`) }) });
    if ((await no.getAttribute("open")) === null) await no.locator(":scope > summary").click();
    ramo = no.locator(":scope > ul");
  }
  await ramo.locator(item).click();
}

// The demo database served, the steps run on one page of chromium (a
// screenshot "falha" where one fails), the page's script errors counted as a
// failure, then `depois()` (when given) with the host stopped, for the
// command line on the same database; exits 0 when every step passed.
export async function rodarNoNavegador(o, host, capturas, chromium, passos, depois) {
  let navegador = null;
  let codigo = 0;
  try {
    host.tavirel(["db", "init", "--demo"]);
    const servidor = await host.servir();
    if (!host.senha) throw new Error("o primeiro início não mostrou a senha do administrador");
    navegador = await chromium.launch({ executablePath: o.chromium, headless: true, args: ["--no-sandbox"] });
    const pagina = await navegador.newPage({ viewport: { width: 1280, height: 860 }, locale: "pt-BR", acceptDownloads: true });
    pagina.setDefaultTimeout(20000);
    const errosDaPagina = [];
    pagina.on("pageerror", (e) => errosDaPagina.push(e.message));
    try {
      await passos(pagina, servidor);
    } catch (e) {
      await capturas.foto(pagina, "falha").catch(() => {});
      throw e;
    }
    if (errosDaPagina.length) throw new Error("erros de script na página: " + errosDaPagina.join("; "));
    if (depois) {
      await host.parar();
      await depois();
    }
    console.log(`ok: ${capturas.passo} passos, capturas em ${o.artifacts}`);
  } catch (e) {
    console.error("FALHOU:", e.message);
    codigo = 1;
  } finally {
    if (navegador) await navegador.close().catch(() => {});
    await host.encerrar();
  }
  process.exit(codigo);
}

// Signed in as the user, the menu loaded.
export async function entrar(pagina, endereco, usuario, senha) {
  await pagina.goto(endereco);
  await pagina.fill("#entrar [name=user]", usuario);
  await pagina.fill("#entrar [name=password]", senha);
  await pagina.click("#entrar button[type=submit]");
  await pagina.waitForSelector("#aplicacao:not([hidden])");
  await pagina.waitForSelector("#arvore-menu summary");
}

// A value the field shows once the server's answer is drawn (30 seconds at most).
export async function esperarValor(campo, valor) {
  for (let i = 0; i < 300; i++) {
    if ((await campo.inputValue()) === valor) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`${await campo.getAttribute("name")}: ${await campo.inputValue()} em vez de ${valor}`);
}

// The selection of the demo company's April 2025 (period 2), its
// competences typed as the clerk reads them, mm/aaaa; `foto(nome)` (when
// given) takes the dialog filled in and the selection confirmed.
export async function selecionarAbril(pagina, foto = async () => {}) {
  await pagina.click("#selecao");
  await pagina.fill("#form-selecao [name=company]", "1");
  await pagina.press("#form-selecao [name=company]", "Tab");
  await pagina.fill("#form-selecao [name=period]", "2");
  await pagina.press("#form-selecao [name=period]", "Tab");
  const de = pagina.locator("#form-selecao [name=competFrom]");
  await de.pressSequentially("042025");
  await esperarValor(de, "04/2025");
  await pagina.locator("#form-selecao [name=competTo]").pressSequentially("04/2025");
  await foto("competencias-mes-ano");
  await pagina.click("#form-selecao button[type=submit]");
  await pagina.locator("#selecao", { hasText: "Competências: 04/2025 a 04/2025" }).waitFor();
  await foto("selecionou-abril");
}
