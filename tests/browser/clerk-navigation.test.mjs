// A payroll clerk's way around the web client on a fresh demo database, in
// Debian's chromium: the menu (each top caption once, nothing internal, no
// raw names, the trail above the screen, the access keys), the registry's
// keys (Insert, F2, Ctrl+S, F10, Esc, Delete with its question), the eSocial
// transactions (the ticked row's XML offered and read in the browser), a
// detail following its master's action, the long registration's section
// index, leaving without a question when nothing was typed, the phone's
// layout and the selection back after a new sign-in. A screenshot of each
// step goes to the artifacts folder.
import { chromium } from "playwright-core";
import { Capturas, HostDeTeste, abrirNoMenu, entrar, esperarValor, opcoes, rodarNoNavegador } from "./host-de-teste.mjs";

const o = opcoes(process.argv.slice(2));
const host = new HostDeTeste(o, "tavirel-clerk-", "clerk.fdb");
const usuario = "admin";
const capturas = new Capturas(o.artifacts);
const foto = (pagina, nome) => capturas.foto(pagina, nome);

async function selecionar(pagina) {
  await pagina.click("#selecao");
  await pagina.fill("#form-selecao [name=company]", "1");
  await pagina.fill("#form-selecao [name=competFrom]", "01/01/2025");
  await pagina.fill("#form-selecao [name=competTo]", "31/12/2025");
  await pagina.click("#form-selecao button[type=submit]");
  await pagina.locator("#selecao", { hasText: "Competências: 01/2025 a 12/2025" }).waitFor();
}

// The menu as the server gives it, the command line's tree alike: each top
// caption once, in the order of its lowest number; nothing internal; no
// raw class or table name as a caption; a registry and its lookup twin once.
async function testarMenu(pagina) {
  const topo = (await pagina.locator("#arvore-menu > ul > li > details > summary").allTextContents()).map((t) => t.trim());
  const repetidas = topo.filter((t, i) => topo.indexOf(t) !== i);
  if (repetidas.length) throw new Error("categorias repetidas no topo do menu: " + repetidas.join(", "));
  if (topo.includes("Interno")) throw new Error("o menu mostra a categoria Interno");
  const linhaDeComando = host.tavirel(["menu"]).split("\n").filter((l) => /^\S/.test(l)).map((l) => l.trim());
  if (JSON.stringify(linhaDeComando) !== JSON.stringify(topo))
    throw new Error(`o menu da web (${topo.join(", ")}) não é o da linha de comando (${linhaDeComando.join(", ")})`);
  const itens = await pagina.locator("#arvore-menu a[data-action]").evaluateAll((as) => as.map((a) => a.textContent));
  const crus = itens.filter((t) => /^(eSocial|Faseamento)[A-Za-z]*$|^Tn[A-Z]/.test(t) || / Base$/.test(t) && /Recibo/.test(t));
  if (crus.length) throw new Error("itens do menu com nomes crus: " + crus.join(", "));
  // A registry and its lookup twin of one caption show once: the registry.
  const importacao = await pagina.locator("#arvore-menu a[data-action]", { hasText: /^Importação XML$/ })
    .evaluateAll((as) => as.map((a) => a.dataset.action));
  if (JSON.stringify(importacao) !== JSON.stringify(["actTnRuvDMImpXML"]))
    throw new Error("Importação XML no menu: " + importacao.join(", "));
  await foto(pagina, "menu-uma-vez-cada");

  // Alt and a category's marked letter open it; the trail shows where the screen sits.
  const cadastros = pagina.locator("#arvore-menu > ul > li > details > summary", { hasText: /^Cadastros$/ });
  const tecla = await cadastros.getAttribute("data-key");
  if (!tecla) throw new Error("Cadastros sem tecla de acesso");
  await pagina.locator("#area").click();
  await pagina.keyboard.down("Alt");
  await pagina.locator("#menu.com-teclas").waitFor();
  await foto(pagina, "menu-teclas-de-acesso");
  await pagina.keyboard.press(tecla.toLowerCase());
  await pagina.keyboard.up("Alt");
  await pagina.locator("#arvore-menu > ul > li > details[open] > summary:focus", { hasText: /^Cadastros$/ }).waitFor();
  // In the tree a letter goes to the next entry that starts with it.
  await pagina.keyboard.press("Tab");
  await pagina.keyboard.press("c");
  await pagina.locator("#arvore-menu summary:focus", { hasText: /^C/ }).waitFor();
  await foto(pagina, "menu-tecla-abriu");
  await abrirNoMenu(pagina, ["Cadastros", "Cargos"], "actTnRuvDMCargo");
  await pagina.locator("section.cadastro table.grade tbody tr").first().waitFor();
  await pagina.locator("#trilha", { hasText: "Cadastros" }).locator(".atual", { hasText: "Cargos" }).waitFor();
  const trilha = (await pagina.locator("#trilha span").allTextContents()).join(" › ");
  if (trilha !== "Cadastros › Cargos › Cargos") throw new Error("a trilha diz " + trilha);
  await foto(pagina, "trilha-do-cadastro");
}

// The usual keys of a desktop registry on the job titles: Insert includes,
// Esc cancels, F2 edits, Ctrl+S and F10 save, Delete asks first.
async function testarTeclas(pagina) {
  const tela = pagina.locator("section.cadastro").first();
  const grade = tela.locator("table.grade").first();
  await grade.locator("tr.selecionada").focus();
  await pagina.keyboard.press("Insert");
  await tela.locator(".barra button:text-is('Gravar'):not([disabled])").waitFor();
  await foto(pagina, "teclas-insert");
  await pagina.keyboard.press("Escape");
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();

  await grade.locator("tr.selecionada").focus();
  await pagina.keyboard.press("F2");
  const nome = tela.locator(".formulario [name=DESCRCARGO]");
  await tela.locator(".formulario [name=DESCRCARGO]:not([disabled])").waitFor();
  const antes = await nome.inputValue();
  await nome.fill(antes + " Sênior");
  await pagina.keyboard.press("Control+s");
  await grade.locator("tr.selecionada", { hasText: antes + " Sênior" }).waitFor();
  await tela.locator(".barra button:text-is('Gravar')[disabled]").waitFor();
  await foto(pagina, "teclas-ctrl-s");

  await grade.locator("tr.selecionada").focus();
  await pagina.keyboard.press("F2");
  await tela.locator(".formulario [name=DESCRCARGO]:not([disabled])").waitFor();
  await nome.fill(antes);
  await pagina.keyboard.press("F10");
  await grade.locator("tr.selecionada td", { hasText: new RegExp(`^${antes}$`) }).waitFor();

  // Delete on the grid asks first; the answer "no" keeps the row.
  await grade.locator("tr.selecionada").focus();
  await pagina.keyboard.press("Delete");
  await pagina.waitForSelector("#dialogo-pergunta[open]");
  const pergunta = await pagina.textContent("#texto-pergunta");
  if (!/excluir/i.test(pergunta)) throw new Error("Delete perguntou: " + pergunta);
  await foto(pagina, "teclas-delete-pergunta");
  await pagina.locator("#botoes-pergunta button", { hasText: /^(Não|No|Cancelar)$/ }).first().click();
  await pagina.locator("#dialogo-pergunta[open]").waitFor({ state: "detached" });
  await grade.locator("tr.selecionada", { hasText: antes }).waitFor();
}

// The actions on eSocial transactions: the ticked row is the one acted on
// (its XML offered with its number), the statuses, operations and events
// by name, and the XML read in the browser, laid out and read only.
async function testarTransacoes(pagina) {
  await abrirNoMenu(pagina, ["Configurações", "eSocial", "Transações"], "actTnRuvDPeSocialTransacaoAcoes");
  const tela = pagina.locator("section.processo");
  await tela.getByLabel("Empresa").fill("1");
  await tela.getByLabel("Empresa").press("Tab");
  await tela.locator("button.primario").click();
  const grade = tela.locator("[data-grid] table.grade");
  await grade.locator("tbody tr").first().waitFor();
  const transacao = (n) => grade.locator("tbody tr", { has: pagina.locator("td", { hasText: new RegExp(`^${n}$`) }) });
  // Names, never the stored codes; the admission's worker with his CPF.
  await transacao(1).locator("td", { hasText: /^Processado$/ }).waitFor();
  await transacao(1).locator("td", { hasText: /^Inclusão$/ }).waitFor();
  await transacao(18).locator("td", { hasText: /^Lote de eventos$/ }).waitFor();
  await transacao(10).locator("td", { hasText: "Cadastramento Inicial do Vínculo" }).waitFor();
  await transacao(10).locator("td", { hasText: /^Daniel Rocha$/ }).waitFor();
  await transacao(10).locator("td", { hasText: /^\d{3}\.\d{3}\.\d{3}-\d{2}$/ }).waitFor();
  const cabecalhos = (await grade.locator("thead th").allTextContents()).map((t) => t.trim());
  for (const legenda of ["Operação", "Situação do Evento", "Descrição do Evento", "Trabalhador", "CPF"])
    if (!cabecalhos.includes(legenda)) throw new Error(`a lista não tem a coluna ${legenda}: ${cabecalhos.join("|")}`);
  await foto(pagina, "transacoes-lista");

  // The ticked row is the one acted on, wherever the current row stands.
  const marcarEAgir = async (n, ferramenta) => {
    await transacao(n).locator("input[type=checkbox]").first().check();
    await transacao(n).locator("input[type=checkbox]:checked").first().waitFor();
    await tela.locator(".grades-processo .barra button", { hasText: ferramenta }).click();
    const arquivo = tela.locator(".arvore-mensagens .arquivos li");
    await arquivo.first().waitFor();
    return arquivo.first();
  };
  const extraido = await marcarEAgir(17, "Extrair XML envio");
  const nome = await extraido.locator("a[download]").textContent();
  if (nome !== "S-1000_1_17_XML.xml") throw new Error("o XML oferecido é " + nome);
  await foto(pagina, "transacoes-xml-da-marcada");

  // The admission's XML, made and read in the browser: laid out, as text.
  const gerado = await marcarEAgir(10, "Gerar e Validar XML");
  await gerado.locator("a[download]", { hasText: "S-2200_1_10.xml" }).waitFor();
  const [aba] = await Promise.all([pagina.waitForEvent("popup"), gerado.locator("a.abrir-arquivo").click()]);
  await aba.waitForLoadState();
  const texto = await aba.locator("body").textContent();
  if (!/<evtAdmissao[^>]*>\n\s+<ideEvento>/.test(texto)) throw new Error("o XML não abriu arrumado: " + texto.slice(0, 300));
  await aba.screenshot({ path: capturas.proxima("transacoes-xml-aberto") });
  await aba.close();
}

// The eSocial work area's list names each transaction's worker beside the
// event, as the transactions' actions do.
async function testarTrabalhadorNaAreaDeTrabalho(pagina) {
  await abrirNoMenu(pagina, ["Cadastros"], "actTnRuvDMeSocialTransacaoAreaTrabalho");
  const tela = pagina.locator("section.cadastro").first();
  const admissao = tela.locator("table.grade tbody tr", { has: pagina.locator("td", { hasText: /^S-2200$/ }) }).first();
  await admissao.locator("td", { hasText: /^Daniel Rocha$/ }).waitFor();
  await admissao.locator("td", { hasText: /^662\.607\.015-00$/ }).waitFor();
  const cabecalhos = (await tela.locator("table.grade thead th").allTextContents()).map((t) => t.trim());
  for (const legenda of ["Trabalhador", "CPF"])
    if (!cabecalhos.includes(legenda)) throw new Error(`a área de trabalho não tem a coluna ${legenda}: ${cabecalhos.join("|")}`);
  await foto(pagina, "area-trabalho-trabalhador");
}

// A registry left with nothing typed asks nothing; with a row typed, it asks.
async function testarSairSemPergunta(pagina) {
  await abrirNoMenu(pagina, ["Cadastros", "Cargos"], "actTnRuvDMCargo");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr").first().waitFor();
  await tela.locator(".barra button:text-is('Incluir')").click();
  await tela.locator(".barra button:text-is('Gravar'):not([disabled])").waitFor();
  await abrirNoMenu(pagina, ["Cadastros", "Cargos"], "actTnRuvDMCBO");
  await pagina.locator("section.cadastro h2", { hasText: "CBO" }).waitFor();
  if (await pagina.locator("#dialogo-pergunta[open]").count()) throw new Error("perguntou sem nada digitado");

  await abrirNoMenu(pagina, ["Cadastros", "Cargos"], "actTnRuvDMCargo");
  const cargos = pagina.locator("section.cadastro").first();
  await cargos.locator("h2", { hasText: /^Cargos$/ }).waitFor();
  await cargos.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await cargos.locator("[name=DESCRCARGO]:not([disabled])").fill("Conferente");
  await abrirNoMenu(pagina, ["Cadastros", "Cargos"], "actTnRuvDMCBO");
  await pagina.locator("#dialogo-pergunta[open]", { hasText: "alterações não gravadas" }).waitFor();
  await foto(pagina, "sair-com-digitado-pergunta");
  await pagina.click("#botoes-pergunta button:text-is('Continuar editando')");
  await pagina.locator("#dialogo-pergunta[open]").waitFor({ state: "detached" });
  await pagina.keyboard.press("Escape");
  await cargos.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
}

// "Calcular Rescisão" refreshes the items detail already open under the
// termination: its rows and totals, without the row picked again.
async function testarDetalheDepoisDaAcao(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Rescisões"], "actTnRuvDMRescisao");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "28/02/2025" }).first().click();
  await esperarValor(tela.locator("[name=CODIGOFUNCCONTR]").first(), "51");
  await tela.locator(".detalhes button:text-is('Eventos da Rescisão')").click();
  const eventos = pagina.locator(".detalhe section.cadastro");
  await eventos.locator("table.grade").first().waitFor({ state: "attached" }).catch(() => {});
  await eventos.locator(".paginacao, .grade-vazia").first().waitFor();
  await foto(pagina, "rescisao-antes-do-calculo");
  await tela.locator(".acoes-modulo button:text-is('Calcular Rescisão'):not([disabled])").click();
  await eventos.locator("table.grade td", { hasText: "5.850,00" }).first().waitFor();
  await eventos.locator(".totais .cartao-total", { hasText: "Líquidos" }).locator("output", { hasText: "21.728,37" }).first().waitFor();
  await foto(pagina, "rescisao-detalhe-atualizado");
}

// The complete registration: its pages listed above its fields, each a
// click away; at 390 pixels one column, nothing wider than the screen, the
// editing buttons in reach at the bottom of the long form.
async function testarCadastroCompleto(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Cadastros"], "actTnRuvDMFuncionarioINS");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator(".paginacao", { hasText: "registro(s)" }).waitFor();
  await tela.locator(".acoes-modulo button", { hasText: "Carregar Contrato" }).click();
  await pagina.waitForSelector("#dialogo-pergunta[open]");
  await foto(pagina, "cadastro-completo-carregar");
  await pagina.locator("#botoes-pergunta button", { hasText: "Daniel" }).first().click();
  await esperarValor(tela.locator("[name=CODIGOFUNCCONTR]").first(), "51");
  // The grid lists no saved row here: the loaded contract is said to be in the form.
  await tela.locator(".paginacao .linha-pendente", { hasText: "Registro no formulário, ainda não gravado" }).waitFor();
  await foto(pagina, "cadastro-completo-carregado");
  const secoes = tela.locator(".indice-secoes button.secao");
  await secoes.first().waitFor();
  if ((await secoes.count()) < 4) throw new Error("o índice tem " + (await secoes.count()) + " seções");
  const ultima = secoes.last();
  const titulo = await ultima.textContent();
  await ultima.click();
  const pagina_ = tela.locator(`fieldset[data-page="${titulo}"]`);
  if (!(await pagina_.isVisible())) throw new Error("a seção " + titulo + " não ficou à vista");
  await foto(pagina, "cadastro-completo-indice");

  await pagina.setViewportSize({ width: 390, height: 800 });
  const largura = await pagina.evaluate(() => document.documentElement.scrollWidth);
  if (largura > 390) throw new Error("a página tem " + largura + " pixels a 390");
  const campos = await tela.locator("form.formulario > fieldset .campo:visible").evaluateAll((cs) =>
    cs.slice(0, 6).map((c) => Math.round(c.getBoundingClientRect().left)));
  if (new Set(campos).size > 1) throw new Error("os campos não ficaram numa coluna: " + campos.join(", "));
  await foto(pagina, "telefone-cadastro-completo");
  await secoes.last().click();
  const barra = tela.locator(".barra").first();
  const caixa = await barra.boundingBox();
  if (!caixa || caixa.y < 0 || caixa.y > 800) throw new Error("a barra de edição saiu da tela: " + JSON.stringify(caixa));
  await pagina.screenshot({ path: capturas.proxima("telefone-barra-ao-alcance") });
  await pagina.setViewportSize({ width: 1280, height: 860 });
}

// Signed out and in again, the selection dialog opens with the selection
// the server restored.
async function testarSelecaoDeVolta(pagina, endereco) {
  await pagina.click("#sair");
  await pagina.waitForSelector("#tela-entrar:not([hidden])");
  await pagina.reload();
  await entrar(pagina, endereco, usuario, host.senha);
  await pagina.locator("#selecao", { hasText: "Competências: 01/2025 a 12/2025" }).waitFor();
  await pagina.click("#selecao");
  await esperarValor(pagina.locator("#form-selecao [name=company]"), "1");
  await esperarValor(pagina.locator("#form-selecao [name=competFrom]"), "01/2025");
  await esperarValor(pagina.locator("#form-selecao [name=competTo]"), "12/2025");
  await pagina.locator("#form-selecao .descricao-lookup", { hasText: "Empresa Demonstração" }).waitFor();
  await foto(pagina, "selecao-de-volta");
  await pagina.click("#cancelar-selecao");
}

await rodarNoNavegador(o, host, capturas, chromium, async (pagina, servidor) => {
  await entrar(pagina, servidor.endereco, usuario, host.senha);
  await selecionar(pagina);
  await testarMenu(pagina);
  await testarTeclas(pagina);
  await testarTransacoes(pagina);
  await testarTrabalhadorNaAreaDeTrabalho(pagina);
  await testarSairSemPergunta(pagina);
  await testarDetalheDepoisDaAcao(pagina);
  await testarCadastroCompleto(pagina);
  await testarSelecaoDeVolta(pagina, servidor.endereco);
});
