// The web client end to end in Debian's chromium: a fresh demo database with
// a test user and the test classes (preloaded into tavirel), then sign-in,
// the selection picked from its lists, the registry (captions only, a lookup's
// description beside its code, a status label following the form's state)
// from the menu (a field error, corrected and saved),
// the process that asks a question, answered, down to its message tree, a
// grid process's cells typed (one refused on its field), and
// the one current record: details following their master, a delete asked
// first, a duplicate key corrected in place, unsaved changes kept on leaving,
// a reload back on the same screen and record; a consultation without editing
// buttons and a detail shown only for the rows that have it; a script in the
// code editor with its completion, and a formula's insertion menu; a
// worker's payslip printed from his record and read in the tab it opens in.
// A screenshot of each step goes to the artifacts folder.
import { readFileSync } from "node:fs";
import { chromium } from "playwright-core";
import { Capturas, HostDeTeste, abrirNoMenu, entrar, esperarValor, opcoes, rodarNoNavegador } from "./host-de-teste.mjs";

const o = opcoes(process.argv.slice(2));
// The first start on a database without users creates the administrator and
// prints its password once: the test signs in with it, as a newcomer does.
const host = new HostDeTeste(o, "tavirel-browser-", "web.fdb");
const usuario = "admin";
const capturas = new Capturas(o.artifacts);
const tavirel = (argumentos, entrada) => host.tavirel(argumentos, entrada);
const foto = (pagina, nome) => capturas.foto(pagina, nome);

async function testar(pagina, endereco) {
  await entrar(pagina, endereco, usuario, host.senha);
  await foto(pagina, "entrou");

  // The selection: the company picked from its list by a word of its name
  // (accents aside), its own error first, as it stands, then the company.
  await pagina.click("#selecao");
  const empresa = pagina.locator("#form-selecao [name=company]");
  await empresa.fill("demonstracao");
  await pagina.locator("#escolhas-company li[data-code='1']", { hasText: "Empresa Demonstração" }).waitFor();
  await foto(pagina, "lista-de-empresas");
  await empresa.press("Enter");
  await pagina.locator("#escolhas-company").waitFor({ state: "hidden" });
  if ((await empresa.inputValue()) !== "1") throw new Error("a lista não levou o código da empresa: " + (await empresa.inputValue()));
  await pagina.locator("#form-selecao .descricao-lookup", { hasText: "Empresa Demonstração" }).waitFor();
  await pagina.click("#form-selecao button[type=submit]");
  // The page's CSP allows no eval: waits go through locators, never waitForFunction.
  await pagina.locator("#erro-selecao", { hasText: "Competência" }).waitFor();
  await pagina.fill("#form-selecao [name=competFrom]", "01012025");
  await pagina.fill("#form-selecao [name=competTo]", "31/12/2025");
  await pagina.click("#form-selecao button[type=submit]");
  await pagina.locator("#selecao", { hasText: "Empresa Demonstração" }).waitFor();
  await pagina.locator("#selecao", { hasText: "Competências: 01/2025 a 12/2025" }).waitFor();
  await foto(pagina, "selecionou-empresa");

  // The registry from the menu tree.
  await pagina.click("#arvore-menu summary:text-is('Testes')");
  await pagina.click("#arvore-menu summary:text-is('Navegador')");
  await pagina.click("#arvore-menu a[data-action=actTstWebCargo]");
  await pagina.waitForSelector("section.cadastro table.grade");
  await semNomesDeColuna(pagina.locator("section.cadastro").first());
  await foto(pagina, "abriu-cadastro");

  // The pinned code heads the form, above its fields.
  const fixo = pagina.locator("section.cadastro form.formulario > .campos-fixos:first-child .campo[data-field=CODIGOCARGO]");
  await fixo.first().waitFor({ state: "attached" });
  const rotulo = pagina.locator("section.cadastro .campo[data-field=NOMECARGO] .status-rotulo");
  await rotulo.filter({ hasText: "Consultando" }).waitFor();
  await pagina.click("section.cadastro button:text-is('Incluir')");
  await pagina.waitForSelector("section.cadastro [name=NOMECARGO]:not([disabled])");
  await rotulo.filter({ hasText: "Incluindo" }).waitFor();  // the status label beside the name
  // The module's green text beside the salary, its free input right below it.
  await pagina.locator("section.cadastro .campo[data-field=SALARIO] .status-rotulo.cor-green", { hasText: "Faixa conferida" }).waitFor();
  await pagina.waitForSelector("section.cadastro .campo[data-field=SALARIO] + .campo[data-field=Observacao] [name=Observacao]:not([disabled])");
  await pagina.fill("section.cadastro [name=Observacao]", "Conferido");
  await pagina.press("section.cadastro [name=Observacao]", "Tab");
  await pagina.fill("section.cadastro [name=NOMECARGO]", "Analista de Testes");
  await pagina.press("section.cadastro [name=NOMECARGO]", "Tab");
  await pagina.fill("section.cadastro [name=SALARIO]", "0");
  await pagina.press("section.cadastro [name=SALARIO]", "Tab");
  await pagina.click("section.cadastro button:text-is('Gravar')");
  const erro = pagina.locator(".campo[data-field=SALARIO] .erro-campo");
  await erro.filter({ hasText: "O salário deve ser maior que zero" }).waitFor();
  if ((await pagina.inputValue("section.cadastro [name=NOMECARGO]")) !== "Analista de Testes")
    throw new Error("o registro recusado perdeu o que foi digitado");
  await foto(pagina, "erro-no-campo");

  await pagina.fill("section.cadastro [name=SALARIO]", "1.234,56");
  await pagina.press("section.cadastro [name=SALARIO]", "Tab");
  await pagina.fill("section.cadastro [name=ADMISSAO]", "15032025");
  await pagina.press("section.cadastro [name=ADMISSAO]", "Tab");
  await pagina.click("section.cadastro button:text-is('Gravar')");
  await pagina.locator("section.cadastro table.grade td", { hasText: "1.234,56" }).waitFor();
  await pagina.locator("section.cadastro table.grade td", { hasText: "15/03/2025" }).waitFor();
  await rotulo.filter({ hasText: "Consultando" }).waitFor();
  await foto(pagina, "gravou");

  // A second row, the grid sorted by a header's click, then deleted.
  const grade = pagina.locator("section.cadastro table.grade");
  await pagina.click("section.cadastro button:text-is('Incluir')");
  await pagina.fill("section.cadastro [name=NOMECARGO]", "Auxiliar");
  await pagina.press("section.cadastro [name=NOMECARGO]", "Tab");
  await pagina.fill("section.cadastro [name=SALARIO]", "900");
  await pagina.press("section.cadastro [name=SALARIO]", "Tab");
  await pagina.click("section.cadastro button:text-is('Gravar')");
  await grade.locator("td", { hasText: "900,00" }).waitFor();
  await grade.locator("th[data-field=SALARIO]").click();
  await grade.locator("th[data-field=SALARIO]", { hasText: "▲" }).waitFor();
  if ((await grade.locator("tbody tr").first().textContent()).indexOf("Auxiliar") < 0)
    throw new Error("a ordem crescente por salário não pôs Auxiliar primeiro");
  await grade.locator("th[data-field=SALARIO]").click();
  await grade.locator("th[data-field=SALARIO]", { hasText: "▼" }).waitFor();
  if ((await grade.locator("tbody tr").first().textContent()).indexOf("Analista") < 0)
    throw new Error("a ordem decrescente por salário não pôs Analista primeiro");
  await foto(pagina, "ordenou");
  // The row clicked after the sort is the one the form shows and the one deleted.
  await grade.locator("tbody tr", { hasText: "Auxiliar" }).click();
  await grade.locator("tr.selecionada", { hasText: "Auxiliar" }).waitFor();
  if ((await pagina.inputValue("section.cadastro [name=NOMECARGO]")) !== "Auxiliar")
    throw new Error("o formulário não mostra a linha escolhida depois da ordem");
  await pagina.click("section.cadastro button:text-is('Excluir')");
  const exclusao = await textoDaPergunta(pagina);
  if (exclusao !== "Deseja excluir o registro atual (Cargos de Teste)?") throw new Error("pergunta de exclusão inesperada: " + exclusao);
  await foto(pagina, "pergunta-exclusao");
  await pagina.click("#botoes-pergunta button:text-is('Sim')");
  await grade.locator("tbody tr", { hasText: "Auxiliar" }).waitFor({ state: "detached" });
  await pagina.locator(".paginacao", { hasText: "1 registro(s)" }).waitFor();
  await foto(pagina, "excluiu");

  // The level through its lookup: the registry's own grid, a row's click picks it.
  await grade.locator("tbody tr", { hasText: "Analista" }).click();
  await pagina.click("section.cadastro button:text-is('Alterar')");
  await pagina.click("section.cadastro .campo[data-field=CODIGONIVEL] button[title=Pesquisar]");
  await pagina.waitForSelector("#dialogo-lookup[open]");
  await pagina.locator("#area-lookup table.grade tbody tr", { hasText: "Pleno" }).waitFor();
  await foto(pagina, "lookup");
  await pagina.locator("#area-lookup table.grade tbody tr", { hasText: "Pleno" }).click();
  await pagina.locator("#dialogo-lookup[open]").waitFor({ state: "detached" });
  if ((await pagina.inputValue("section.cadastro [name=CODIGONIVEL]")) !== "2")
    throw new Error("o lookup não levou o código do nível escolhido");
  await pagina.click("section.cadastro button:text-is('Gravar')");
  // The level's name beside its code, in the form as picked and in the grid once saved.
  await pagina.locator("section.cadastro .campo[data-field=CODIGONIVEL] .descricao-lookup", { hasText: "Pleno" }).waitFor();
  await grade.locator("tbody tr", { hasText: "Analista" }).locator("td", { hasText: /^2Pleno$/ })
    .locator(".descricao-lookup", { hasText: "Pleno" }).waitFor();
  await foto(pagina, "escolheu-no-lookup");

  // The salary history under its master: a new row takes the master's key.
  await pagina.click("section.cadastro .detalhes button:text-is('Histórico de Salários')");
  const detalhe = pagina.locator(".detalhe section.cadastro");
  await detalhe.locator("table.grade").waitFor();
  await semNomesDeColuna(detalhe);
  await detalhe.locator("button:text-is('Incluir')").click();
  await detalhe.locator("[name=DATAINICIAL]:not([disabled])").waitFor();
  await digitarEGravar(detalhe, { DATAINICIAL: "01032025", SALARIO: "1.234,56" });
  await detalhe.locator("table.grade td", { hasText: "01/03/2025" }).waitFor();
  // Its totals card under the grid follows the saved rows.
  await detalhe.locator(".totais .cartao-total", { hasText: "Total dos Salários" }).locator("output", { hasText: "1.234,56" }).waitFor();
  await foto(pagina, "detalhe");

  // A button that opens a process on the row: the process's screen, its parameter typed.
  const reajustar = pagina.locator("section.cadastro .acoes-modulo button.btn-grid-green", { hasText: "Reajustar Cargo" });
  await reajustar.first().click();
  await pagina.waitForSelector("section.processo [name=pPercentual]");
  if (!/^\d+/.test(await pagina.inputValue("section.processo [name=pPercentual]")))
    throw new Error("o botão não levou o código do cargo ao parâmetro do processo");
  await foto(pagina, "botao-abre-processo");

  // The process: its panel, the question with the module's captions, the tree.
  await pagina.click("#arvore-menu a[data-action=actTstWebReajuste]");
  await pagina.waitForSelector("section.processo [name=pPercentual]");
  await pagina.fill("section.processo [name=pPercentual]", "10");
  await pagina.press("section.processo [name=pPercentual]", "Tab");
  await foto(pagina, "abriu-processo");
  await pagina.click("section.processo button.primario");
  const pergunta = await textoDaPergunta(pagina);
  if (pergunta !== "Confirma o reajuste dos salários?") throw new Error("pergunta inesperada: " + pergunta);
  await foto(pagina, "pergunta");
  await pagina.click("#botoes-pergunta button:text-is('Sim')");
  await pagina.locator(".arvore-mensagens li", { hasText: "Reajustados 1 cargos" }).waitFor();
  await foto(pagina, "arvore-de-mensagens");

  // The file the run offered comes through the session.
  const [baixado] = await Promise.all([
    pagina.waitForEvent("download"),
    pagina.click(".arquivos a:text-is('reajuste.txt')"),
  ]);
  const conteudo = readFileSync(await baixado.path(), "utf8");
  if (baixado.suggestedFilename() !== "reajuste.txt" || conteudo !== "Reajuste de 10,00% em 1 cargos\n")
    throw new Error("arquivo baixado inesperado: " + baixado.suggestedFilename() + " " + JSON.stringify(conteudo));

  // The page the run offered is a link for the browser, in a new tab.
  const paginaOferecida = pagina.locator(".enderecos a:text-is('Tabela do reajuste')");
  await paginaOferecida.waitFor();
  if ((await paginaOferecida.getAttribute("href")) !== "https://tabela.example/reajuste" ||
      (await paginaOferecida.getAttribute("target")) !== "_blank")
    throw new Error("link da página oferecida inesperado");

  // The raise reached the registry.
  await pagina.click("#arvore-menu a[data-action=actTstWebCargo]");
  await pagina.locator("section.cadastro table.grade td", { hasText: "1.358,02" }).waitFor();
  await foto(pagina, "cadastro-reajustado");

  await registroAtual(pagina);
  await buscaRapida(pagina);
  await celulasDaGrade(pagina);
  await assistente(pagina);
}

// A process's wizard page by page: the side list marks the page, the data
// page is the registry's form typed field by field, a page's stop keeps it,
// the run's summary comes in its colours, Finish gives the parameters back.
async function assistente(pagina) {
  await abrirNoMenu(pagina, ["Testes", "Navegador"], "actTstWebAssistente");
  await pagina.click("section.processo button.primario");
  const tela = pagina.locator("section.processo .assistente");
  const atual = async (caption) => tela.locator(".assistente-paginas li.atual", { hasText: caption }).waitFor();
  const botao = (nome) => tela.locator(`.assistente-botoes button[data-button=${nome}]`);
  await atual("Itens");
  if (await tela.locator("table.grade tbody tr").count() !== 2) throw new Error("a lista do assistente não tem 2 itens");
  if (await botao("back").count() !== 0) throw new Error("a primeira página mostra Voltar");
  // A cell typed over goes to the server as it is left; a refused text
  // shows its message and the cell comes back as the server keeps it.
  const codigo = () => tela.locator("table.grade tbody tr[data-row='1'] input[name=CODIGO]");
  await codigo().fill("5");
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/wizardEditCell")), codigo().press("Tab")]);
  if (await codigo().inputValue() !== "5") throw new Error("a célula digitada não voltou com 5");
  await codigo().fill("x");
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/wizard")), codigo().press("Tab")]);
  await tela.locator("p.erro[role=alert]", { hasText: "Código" }).waitFor();
  // The page redrawn as the server keeps it: the cell reads 5 again.
  for (const ate = Date.now() + 15000; (await codigo().inputValue()) !== "5";) {
    if (Date.now() > ate) throw new Error("a célula recusada não voltou como o servidor a guarda");
    await pagina.waitForTimeout(100);
  }
  await foto(pagina, "assistente-itens");
  await botao("next").click();
  await atual("Dados");
  const form = tela.locator(".em-assistente");
  const digitar = async (nome, valor) => {
    await form.locator(`[name=${nome}]`).first().fill(valor);
    await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/setField")), form.locator(`[name=${nome}]`).first().press("Tab")]);
  };
  await digitar("NOMECARGO", "Parar");
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/wizardButton")), botao("next").click()]);
  await atual("Dados");
  await digitar("NOMECARGO", "Cargo do Assistente");
  await digitar("SALARIO", "1.500,00");
  await foto(pagina, "assistente-dados");
  await botao("next").click();
  await atual("Confirmação");
  await tela.locator(".assistente-texto", { hasText: "Clique em Avançar para gravar." }).waitFor();
  // The page's check box, in its colour, goes to the server as it is
  // clicked: cleared, it is still cleared when the page comes back.
  const caixa = tela.locator(".assistente-caixas input[name='Listar itens']");
  if (!(await caixa.isChecked())) throw new Error("Listar itens desmarcada ao chegar na página");
  const estiloCaixa = await tela.locator(".assistente-caixas label").evaluate((e) => [getComputedStyle(e).color, getComputedStyle(e).fontWeight]);
  if (estiloCaixa[0] !== "rgb(128, 0, 0)" || Number(estiloCaixa[1]) < 600) throw new Error("caixa sem grená e negrito: " + estiloCaixa);
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/wizardCheck")), caixa.uncheck()]);
  await botao("back").click();
  await atual("Dados");
  await botao("next").click();
  await atual("Confirmação");
  if (await caixa.isChecked()) throw new Error("Listar itens marcada de novo ao voltar à página");
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/wizardCheck")), caixa.check()]);
  await foto(pagina, "assistente-caixa");
  await botao("next").click();
  await atual("Gravação");
  const sucesso = tela.locator(".linha-resumo", { hasText: "Gravado com sucesso" });
  await sucesso.waitFor();
  const estilo = await sucesso.evaluate((e) => [getComputedStyle(e).color, getComputedStyle(e).fontWeight]);
  if (estilo[0] !== "rgb(0, 128, 0)" || Number(estilo[1]) < 600)
    throw new Error("linha de sucesso sem verde e negrito: " + estilo + " " + (await sucesso.evaluate((e) => e.outerHTML)));
  const item = await tela.locator(".linha-resumo", { hasText: "Item 1" }).evaluate((e) => getComputedStyle(e).color);
  if (item !== "rgb(0, 0, 255)") throw new Error("linha do item sem azul: " + item);
  await tela.locator(".linha-resumo", { hasText: "Item 5" }).waitFor();
  if (await botao("finish").isDisabled()) throw new Error("Finalizar desabilitado após a gravação");
  // "Salvar XML" stays on the page and offers its file.
  await botao("start").click();
  await pagina.locator(".arquivos a:text-is('resumo.txt')").waitFor();
  await atual("Gravação");
  await foto(pagina, "assistente-gravado");
  await botao("finish").click();
  await pagina.locator("section.processo form.parametros").waitFor({ state: "visible" });
  if (await tela.isVisible()) throw new Error("o assistente ficou na tela após Finalizar");
}

// A grid process's cells: a value typed goes to the process as the cell is
// left, a refused one shows its message and the cell comes back as the
// process keeps it, and the tool sees what was typed.
async function celulasDaGrade(pagina) {
  await abrirNoMenu(pagina, ["Testes", "Navegador"], "actTstWebGrade");
  await pagina.click("section.processo button.primario");
  const grade = pagina.locator("section.processo table.grade");
  const dados = grade.locator("tbody tr:has(input[name=Quantidade])");
  const celula = (n) => dados.nth(n).locator("input[name=Quantidade]");
  await celula(2).waitFor();
  if (await dados.first().locator("input").count() !== 1)
    throw new Error("a coluna somente leitura virou entrada");
  const digitar = async (n, texto, operacao) => {
    await celula(n).fill(texto);
    await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/" + operacao)), celula(n).press("Tab")]);
    await pagina.waitForTimeout(100);  // the answer's grids drawn
  };
  await digitar(0, "5", "editCell");
  await digitar(2, "7", "editCell");
  await digitar(1, "-1", "grids");
  await pagina.locator("section.processo p.erro", { hasText: "A quantidade não pode ser negativa" }).waitFor();
  if (await celula(1).inputValue() !== "0") throw new Error("a célula recusada não voltou ao valor do processo");
  await foto(pagina, "grade-celula-recusada");
  // The batch's caption above its rows, its sum below them and the grid's below all.
  await grade.locator("tbody tr.grupo-grade", { hasText: "Lote: A" }).waitFor();
  if (await grade.locator("tbody tr").first().getAttribute("class") !== "grupo-grade")
    throw new Error("o lote não veio antes das suas linhas");
  await grade.locator("tbody tr.rodape-grupo td", { hasText: /^12$/ }).waitFor();
  await grade.locator("tfoot tr.rodape-grade td", { hasText: /^12$/ }).waitFor();
  await grade.locator("tfoot tr.rodape-grade td", { hasText: "Total" }).waitFor();
  await pagina.click("section.processo .grades-processo button:text-is('Totalizar')");
  await pagina.locator(".arvore-mensagens li", { hasText: "Quantidade 12" }).waitFor();
  await foto(pagina, "grade-celulas-digitadas");
}

// The quick search: an accent-free word finds the accented name, a number
// typed without grouping finds it as shown; a refused filter's error goes
// once a good one loads.
async function buscaRapida(pagina) {
  const tela = pagina.locator("section.cadastro").first();
  const grade = tela.locator("table.grade").first();
  const busca = tela.locator("input.busca-rapida").first();
  for (const [texto, achada, fora] of [["SENIOR", "Vendedor Sênior", "Analista"], ["1358,02", "Analista", "Vendedor"]]) {
    await busca.fill(texto);
    await busca.press("Enter");
    await grade.locator("tbody tr", { hasText: fora }).waitFor({ state: "detached" });
    await grade.locator("tbody tr", { hasText: achada }).waitFor();
  }
  await foto(pagina, "busca-rapida");
  // The export takes the grid as shown: its search, its captions, pt-BR texts.
  await busca.fill("sênior");
  await busca.press("Enter");
  await grade.locator("tbody tr", { hasText: "Analista" }).waitFor({ state: "detached" });
  const [exportado] = await Promise.all([
    pagina.waitForEvent("download"),
    tela.locator("button.exportar[data-format=csv]").first().click(),
  ]);
  const csv = readFileSync(await exportado.path(), "utf8");
  const [cabecalho, ...linhas] = csv.replace(/^\uFEFF/, "").trim().split("\r\n");
  if (!exportado.suggestedFilename().endsWith(".csv") || !cabecalho.startsWith("Código;Nome;Salário") ||
      linhas.length !== 1 || !linhas[0].includes("Vendedor Sênior;2.000,00"))
    throw new Error("exportação inesperada: " + exportado.suggestedFilename() + " " + JSON.stringify(csv));
  await busca.fill("");
  await busca.press("Enter");
  await grade.locator("tbody tr", { hasText: "Vendedor" }).waitFor();
  await tela.locator("details.avancado summary").first().click();
  const filtro = tela.locator("input.filtro-avancado").first();
  const erro = tela.locator("p.erro").first();
  const erroMostrado = tela.locator("p.erro:not(:empty)").first();
  await filtro.fill("SALARIO >");
  await filtro.press("Enter");
  await erroMostrado.waitFor();
  await filtro.fill("SALARIO > 1500");
  await filtro.press("Enter");
  await grade.locator("tbody tr", { hasText: "Analista" }).waitFor({ state: "detached" });
  if ((await erro.textContent()) !== "") throw new Error("o erro do filtro ficou depois de um filtro bom");
  await filtro.fill("");
  await filtro.press("Enter");
  await grade.locator("tbody tr", { hasText: "Analista" }).waitFor();
}

// A screen shows captions, never a raw column name (CODIGONIVEL), in its
// grid's headers and its form's labels.
async function semNomesDeColuna(tela) {
  const textos = [...await tela.locator("table.grade th").allTextContents(), ...await tela.locator(".campo label").allTextContents()];
  const crus = textos.map((t) => t.replace(/[▲▼]/g, "").trim()).filter((t) => /^[A-Z][A-Z0-9_]{3,}$/.test(t));
  if (!textos.length || crus.length) throw new Error("nomes de coluna na tela: " + (crus.join(", ") || "nenhum texto"));
}

// The question the page shows, once its dialog is open.
async function textoDaPergunta(pagina) {
  await pagina.waitForSelector("#dialogo-pergunta[open]");
  return pagina.textContent("#texto-pergunta");
}

// Each field typed and left as a person does, then "Gravar" of that screen.
async function digitarEGravar(tela, campos) {
  for (const [nome, valor] of Object.entries(campos)) {
    await tela.locator(`[name=${nome}]`).first().fill(valor);
    await tela.locator(`[name=${nome}]`).first().press("Tab");
  }
  await tela.locator("button:text-is('Gravar')").first().click();
}

async function incluirCargo(pagina, campos) {
  await pagina.click("section.cadastro button:text-is('Incluir')");
  await digitarEGravar(pagina.locator("section.cadastro").first(), campos);
}

// One current record across grid, form, details, the address and the server.
async function registroAtual(pagina) {
  const grade = pagina.locator("section.cadastro table.grade").first();
  const erroCodigo = pagina.locator("section.cadastro .campo[data-field=CODIGOCARGO] .erro-campo").first();

  // A duplicate key: the engine's refusal in the framework's words on the
  // key field, still editable, corrected in place.
  await incluirCargo(pagina, { CODIGOCARGO: "1", NOMECARGO: "Vendedor", SALARIO: "2.000,00" });
  await erroCodigo.filter({ hasText: "Já existe um registro com Código 1" }).waitFor();
  if (await pagina.isDisabled("section.cadastro [name=CODIGOCARGO] >> nth=0"))
    throw new Error("o código recusado ficou travado");
  await foto(pagina, "chave-repetida");
  await pagina.fill("section.cadastro [name=CODIGOCARGO] >> nth=0", "5");
  await pagina.press("section.cadastro [name=CODIGOCARGO] >> nth=0", "Tab");
  await pagina.click("section.cadastro button:text-is('Gravar') >> nth=0");
  await grade.locator("tbody tr", { hasText: "Vendedor" }).waitFor();
  if ((await erroCodigo.textContent()) !== "") throw new Error("o erro do código ficou depois de corrigido");

  // The salary history follows the master's row, a new row takes its key.
  await grade.locator("tbody tr", { hasText: "Analista" }).click();
  await grade.locator("tr.selecionada", { hasText: "Analista" }).waitFor();
  await pagina.click("section.cadastro .detalhes button:text-is('Histórico de Salários')");
  const detalhe = pagina.locator(".detalhe section.cadastro");
  await detalhe.locator("table.grade td", { hasText: "01/03/2025" }).waitFor();
  await grade.locator("tbody tr", { hasText: "Vendedor" }).click();
  await grade.locator("tr.selecionada", { hasText: "Vendedor" }).waitFor();
  await detalhe.locator("table.grade td", { hasText: "01/03/2025" }).waitFor({ state: "detached" });
  await detalhe.locator("button:text-is('Incluir')").click();
  await detalhe.locator("[name=DATAINICIAL]:not([disabled])").waitFor();
  if ((await detalhe.locator("[name=CODIGOCARGO]").inputValue()) !== "5")
    throw new Error("a linha nova do detalhe não tomou o código do mestre escolhido");
  await digitarEGravar(detalhe, { DATAINICIAL: "01042025", SALARIO: "2.100,00" });
  await detalhe.locator("table.grade td", { hasText: "01/04/2025" }).waitFor();
  await grade.locator("tbody tr", { hasText: "Analista" }).click();
  await detalhe.locator("table.grade td", { hasText: "01/03/2025" }).waitFor();
  await detalhe.locator("table.grade td", { hasText: "01/04/2025" }).waitFor({ state: "detached" });
  await foto(pagina, "detalhe-segue-o-mestre");

  // The delete says what goes with the row; "Não" keeps both.
  await grade.locator("tbody tr", { hasText: "Vendedor" }).click();
  await detalhe.locator("table.grade td", { hasText: "01/04/2025" }).waitFor();
  await pagina.click("section.cadastro button:text-is('Excluir') >> nth=0");
  const pergunta = await textoDaPergunta(pagina);
  if (!pergunta.includes("Deseja excluir o registro atual (Cargos de Teste)?") ||
      !pergunta.includes("1 registro(s) de Histórico de Salários"))
    throw new Error("a pergunta não conta o histórico: " + pergunta);
  await pagina.click("#botoes-pergunta button:text-is('Não')");
  await pagina.locator("#dialogo-pergunta[open]").waitFor({ state: "detached" });
  await grade.locator("tr.selecionada", { hasText: "Vendedor" }).waitFor();

  // Another menu item with an unsaved change asks; staying keeps the typing.
  await pagina.click("section.cadastro button:text-is('Alterar') >> nth=0");
  await pagina.fill("section.cadastro [name=NOMECARGO] >> nth=0", "Vendedor Sênior");
  await pagina.click("#arvore-menu a[data-action=actTstWebReajuste]");
  const saida = await textoDaPergunta(pagina);
  if (saida !== "Há alterações não gravadas nesta tela. Deseja sair sem gravar?") throw new Error("pergunta de saída: " + saida);
  await foto(pagina, "pergunta-alteracoes");
  await pagina.click("#botoes-pergunta button:text-is('Continuar editando')");
  if ((await pagina.inputValue("section.cadastro [name=NOMECARGO] >> nth=0")) !== "Vendedor Sênior")
    throw new Error("a edição se perdeu ao ficar na tela");
  await pagina.press("section.cadastro [name=NOMECARGO] >> nth=0", "Tab");
  await pagina.click("section.cadastro button:text-is('Gravar') >> nth=0");
  await grade.locator("tr.selecionada", { hasText: "Vendedor Sênior" }).waitFor();

  // The address names the screen and its record: a reload comes back to both.
  if (!/^#\/actTstWebCargo\?key=/.test(new URL(pagina.url()).hash)) throw new Error("endereço sem a tela: " + pagina.url());
  await pagina.reload();
  await pagina.locator("section.cadastro tr.selecionada", { hasText: "Vendedor Sênior" }).waitFor();
  if ((await pagina.inputValue("section.cadastro [name=NOMECARGO] >> nth=0")) !== "Vendedor Sênior")
    throw new Error("o formulário não voltou ao registro do endereço");
  await foto(pagina, "recarregou-na-tela");
}

// The demo's process sequence: its steps in the run states' colours, a step
// added through the picker of ACTION's button, then moved by its shortcut and
// by its tool button.
async function testarSequencia(pagina) {
  await pagina.click("#selecao");
  await pagina.fill("#form-selecao [name=company]", "1");
  await pagina.fill("#form-selecao [name=period]", "");
  // The company's periods, with their type and competence.
  await pagina.locator("#escolhas-period li[data-code='1']", { hasText: /\d{2}\/\d{4}$/ }).waitFor();
  await pagina.fill("#form-selecao [name=period]", "1");
  await pagina.fill("#form-selecao [name=competFrom]", "01032025");
  await pagina.fill("#form-selecao [name=competTo]", "31032025");
  await pagina.click("#form-selecao button[type=submit]");
  await pagina.locator("#dialogo-selecao[open]").waitFor({ state: "detached" });

  await pagina.click("#arvore-menu > ul > li > details > summary:text-is('Processos')");
  await pagina.click("#arvore-menu a[data-action=actTnRuvDMSequenciaProcessos]");
  const mestre = pagina.locator("section.cadastro").first();
  await mestre.locator("table.grade tbody tr", { hasText: "Fechamento do mês" }).click();
  await mestre.locator(".detalhes button:text-is('Sequência de Processos Detalhe')").click();
  const passos = pagina.locator(".detalhe section.cadastro");
  const linhas = passos.locator("table.grade tbody tr");
  await linhas.nth(2).waitFor();
  const cores = [];
  for (let i = 0; i < 3; i++) cores.push(await linhas.nth(i).getAttribute("data-color"));
  if (cores.join(",") !== "green,blue,red") throw new Error("cores dos estados inesperadas: " + cores.join(","));
  if ((await linhas.nth(2).textContent()).indexOf("Recalcular") < 0) throw new Error("o terceiro passo não mostra Recalcular");
  await foto(pagina, "sequencia-cores");

  // The picker follows the sequence's filter: no report to offer yet.
  const filtro = mestre.locator(".acoes-modulo [data-option=FiltroProcessos] select");
  await filtro.selectOption("2");
  await passos.locator(".campo[data-field=ACTION] button[title=Escolher]").click();
  await passos.locator("p.erro", { hasText: "Nenhum processo ou relatório disponível para escolher" }).waitFor();
  await filtro.selectOption("1");

  // The picker: the user's processes, one under the other; the pick is a new, saved step.
  await passos.locator(".campo[data-field=ACTION] button[title=Escolher]").click();
  await pagina.waitForSelector("#dialogo-pergunta[open] #botoes-pergunta.lista");
  await foto(pagina, "sequencia-seletor");
  await pagina.click("#botoes-pergunta button:text-is('Reajuste de Teste (TstWebReajuste)')");
  const novo = linhas.filter({ hasText: "TstWebReajuste" });
  await novo.locator("td", { hasText: /^4$/ }).waitFor();

  // Up by Ctrl+Up on the shown row, then down again by the toolbar's button.
  await novo.click();
  const subir = passos.locator(".acoes-modulo button:text-is('Subir Sequência Execução')");
  if ((await subir.getAttribute("title")) !== "Subir Sequência Execução (Ctrl+Up)")
    throw new Error("dica do botão inesperada: " + (await subir.getAttribute("title")));
  await pagina.keyboard.press("Control+ArrowUp");
  await novo.locator("td", { hasText: /^3$/ }).waitFor();
  if ((await linhas.nth(2).textContent()).indexOf("TstWebReajuste") < 0) throw new Error("o passo subido não é o terceiro");
  await foto(pagina, "sequencia-subiu");
  await passos.locator(".acoes-modulo button:text-is('Descer Sequência Execução')").click();
  await novo.locator("td", { hasText: /^4$/ }).waitFor();
  if ((await linhas.nth(3).getAttribute("class")) !== "selecionada") throw new Error("o passo movido não ficou selecionado");
  await foto(pagina, "sequencia-desceu");

  // The step's own parameters: unlocked by Ctrl+B, typed, stored with the step
  // and shown again when the step is chosen again.
  await novo.click();
  await pagina.keyboard.press("Control+b");
  const percentual = passos.locator(".painel-modulo [name=pPercentual]");
  await percentual.waitFor();
  await percentual.fill("5");
  await percentual.press("Tab");
  await passos.locator(".painel-modulo button:text-is('Gravar Parâmetros')").click();
  await pagina.locator("#avisos div", { hasText: "Parâmetros gravados" }).waitFor();
  await linhas.nth(0).click();
  await passos.locator(".painel-modulo [name=pPercentual]").waitFor({ state: "detached" });
  await novo.click();
  await percentual.waitFor();
  if (!/^5(,00)?$/.test(await percentual.inputValue())) throw new Error("parâmetro guardado: " + (await percentual.inputValue()));
  await foto(pagina, "sequencia-parametros");
}

// The screen shows what the server allows: a consultation offers no editing
// buttons, and a detail's tab follows what the current row shows.
async function testarPermitido(pagina) {
  await abrirNoMenu(pagina, ["Cadastros", "Consultas", "Funcionários", "Históricos", "Salário", "Estrutura"],
    "actTnRuvDCTabelaSalarial");
  const consulta = pagina.locator("section.cadastro").first();
  await consulta.locator("table.grade tbody tr", { hasText: "Auxiliar Administrativo" }).waitFor();
  for (const legenda of ["Incluir", "Alterar", "Excluir", "Gravar"])
    if (await consulta.locator(`.barra button:text-is('${legenda}')`).isVisible())
      throw new Error(`a consulta oferece ${legenda}`);
  await foto(pagina, "consulta-sem-edicao");

  // The levels cannot be deleted: Excluir stays off with the server's reason;
  // a lookup of a class not installed offers no search.
  await abrirNoMenu(pagina, ["Testes", "Navegador"], "actTstWebNivel");
  const niveis = pagina.locator("section.cadastro").first();
  await niveis.locator("table.grade tbody tr", { hasText: "Pleno" }).click();
  await niveis.locator("table.grade tr.selecionada", { hasText: "Pleno" }).waitFor();
  const excluir = niveis.locator(".barra button:text-is('Excluir')");
  if (!(await excluir.isDisabled()) || (await excluir.getAttribute("title")) !== "A ação Excluir está desabilitada em Níveis de Teste")
    throw new Error("Excluir dos níveis: " + (await excluir.getAttribute("title")));
  if (await niveis.locator(".barra button:text-is('Alterar')").isDisabled()) throw new Error("Alterar dos níveis desabilitado");
  await niveis.locator(".campo[data-field=NOMENIVEL]").waitFor();
  if (await niveis.locator(".campo[data-field=NOMENIVEL] button").count()) throw new Error("lookup ausente com botão");
  await foto(pagina, "niveis-sem-exclusao");

  // The salary table's periods only for an analytic entry, not for a title.
  await abrirNoMenu(pagina, ["Funcionários", "Históricos", "Salário", "Estrutura"], "actTnRuvDMTabelaSalarial");
  const tabela = pagina.locator("section.cadastro").first();
  const grade = tabela.locator("table.grade").first();
  const linha = (descricao) => grade.locator("tbody tr").filter({ has: pagina.locator("td", { hasText: new RegExp(`^${descricao}$`) }) });
  const aba = tabela.locator(".detalhes [data-detail=TnRuvDMTabelaSalPer]");
  await linha("Administrativo").click();
  await grade.locator("tr.selecionada", { hasText: "Administrativo" }).waitFor();
  await aba.waitFor({ state: "hidden" });
  if (!(await tabela.locator(".barra button:text-is('Incluir')").first().isVisible()))
    throw new Error("o cadastro não oferece Incluir");
  await foto(pagina, "titulo-sem-periodos");
  await linha("Auxiliar Administrativo").click();
  await aba.locator("button:text-is('Períodos da Tabela Salarial')").click();
  const periodos = aba.locator("section.cadastro table.grade");
  await periodos.locator("td", { hasText: "1.950,00" }).waitFor();
  await foto(pagina, "analitica-com-periodos");
  await linha("Produção").click();
  await grade.locator("tr.selecionada", { hasText: "Produção" }).waitFor();
  await aba.waitFor({ state: "hidden" });
  await linha("Operador de Produção").click();
  await aba.waitFor({ state: "visible" });
  await periodos.locator("td", { hasText: "13,40" }).waitFor();
  await periodos.locator("td", { hasText: "1.950,00" }).waitFor({ state: "detached" });
  await foto(pagina, "periodos-voltaram");
}

// The keyboard alone: Incluir puts the focus on the first field, Tab goes
// from field to field past the "…" buttons, a decimal keeps its grouping while
// typed, Enter saves, Esc cancels an edit, arrows move the current row, and
// Esc never answers a question.
async function testarTeclado(pagina) {
  await abrirNoMenu(pagina, ["Testes", "Navegador"], "actTstWebCargo");
  const tela = pagina.locator("section.cadastro").first();
  const grade = tela.locator("table.grade").first();
  await grade.locator("tbody tr", { hasText: "Analista" }).waitFor();
  await tela.locator(".barra button:text-is('Incluir')").click();
  await tela.locator(".formulario [name=CODIGOCARGO]:focus").waitFor();
  await pagina.keyboard.type("7");
  await pagina.keyboard.press("Tab");
  await tela.locator("[name=NOMECARGO]:focus").waitFor();
  await pagina.keyboard.type("Digitador");
  await pagina.keyboard.press("Tab");
  await tela.locator("[name=SALARIO]:focus").waitFor();
  await pagina.keyboard.type("1234567,8");
  if ((await tela.locator("[name=SALARIO]").inputValue()) !== "1.234.567,8")
    throw new Error("o salário perdeu o agrupamento: " + (await tela.locator("[name=SALARIO]").inputValue()));
  if ((await tela.locator(".campo[data-field=CODIGONIVEL] button").getAttribute("tabindex")) !== "-1")
    throw new Error("o botão … do nível está na ordem do Tab");
  await foto(pagina, "teclado-digitando");
  await pagina.keyboard.press("Enter");
  await grade.locator("tr.selecionada", { hasText: "Digitador" }).waitFor();
  await grade.locator("tr.selecionada td", { hasText: /^7$/ }).waitFor();  // typed over the proposed code
  await grade.locator("td", { hasText: "1.234.567,80" }).waitFor();
  if (!(await tela.locator(".barra button:text-is('Gravar')").isDisabled())) throw new Error("Gravar ativo fora da edição");
  await foto(pagina, "teclado-gravou");

  // Esc cancels an edit, the typing dropped.
  await tela.locator(".barra button:text-is('Alterar')").click();
  await tela.locator(".formulario [name=CODIGOCARGO]:focus, .formulario [name=NOMECARGO]:focus").waitFor();
  await tela.locator("[name=NOMECARGO]").fill("Digitador Júnior");
  await pagina.keyboard.press("Escape");
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
  // The form shows the row again once the cancel's answer is drawn.
  await esperarValor(tela.locator("[name=NOMECARGO]"), "Digitador").catch(() => {
    throw new Error("Esc não cancelou a edição");
  });

  // Arrows move the current row; the form follows.
  await grade.locator("tr.selecionada").focus();
  const antes = await grade.locator("tr.selecionada").textContent();
  await pagina.keyboard.press(antes === (await grade.locator("tbody tr").first().textContent()) ? "ArrowDown" : "ArrowUp");
  await grade.locator("tr.selecionada", { hasNotText: antes }).waitFor();
  if ((await grade.locator("tr.selecionada").textContent()).indexOf(await tela.locator("[name=NOMECARGO]").inputValue()) < 0)
    throw new Error("o formulário não seguiu a seta");

  // Esc leaves the question open: only its buttons answer.
  await tela.locator(".barra button:text-is('Excluir')").click();
  await textoDaPergunta(pagina);
  await pagina.keyboard.press("Escape");  // the dialog's cancel runs within the key's dispatch
  if (!(await pagina.locator("#dialogo-pergunta[open]").count())) throw new Error("Esc respondeu à pergunta");
  await pagina.click("#botoes-pergunta button:text-is('Não')");
  await pagina.locator("#dialogo-pergunta[open]").waitFor({ state: "detached" });

  // The lookup by arrows and Enter.
  await tela.locator(".barra button:text-is('Alterar')").click();
  await tela.locator(".campo[data-field=CODIGONIVEL] button[title=Pesquisar]").click();
  await pagina.locator("#area-lookup table.grade tbody tr").first().waitFor();
  await pagina.locator("#area-lookup input.busca-rapida").focus();
  await pagina.keyboard.press("ArrowDown");
  await pagina.keyboard.press("ArrowDown");
  const escolhida = (await pagina.locator("#area-lookup table.grade tbody tr:focus td").first().textContent()).trim();
  await pagina.keyboard.press("Enter");
  await pagina.locator("#dialogo-lookup[open]").waitFor({ state: "detached" });
  if ((await tela.locator("[name=CODIGONIVEL]").inputValue()) !== escolhida)
    throw new Error("o lookup pelas setas levou " + (await tela.locator("[name=CODIGONIVEL]").inputValue()));
  await pagina.keyboard.press("Escape");
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
}

// A save refused on several fields shows every error at once, each on its field.
async function testarErrosJuntos(pagina) {
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Analista" }).click();
  await tela.locator("table.grade tr.selecionada", { hasText: "Analista" }).waitFor();
  const aba = tela.locator(".detalhes [data-detail]").first();
  const abrir = aba.locator("button:text-is('Histórico de Salários')");
  if (await abrir.isVisible()) await abrir.click();
  const detalhe = aba.locator("section.cadastro");
  await detalhe.locator("table.grade").waitFor();
  await detalhe.locator("button:text-is('Incluir')").click();
  await detalhe.locator("[name=DATAINICIAL]:not([disabled])").waitFor();
  await detalhe.locator("button:text-is('Gravar')").click();
  await detalhe.locator(".campo[data-field=DATAINICIAL] .erro-campo", { hasText: "O campo Data Inicial é obrigatório" }).waitFor();
  await detalhe.locator(".campo[data-field=SALARIO] .erro-campo", { hasText: "O campo Salário é obrigatório" }).waitFor();
  await foto(pagina, "erros-juntos");
  await detalhe.locator("button:text-is('Cancelar')").click();
  await detalhe.locator("button:text-is('Incluir'):not([disabled])").waitFor();
}

// At 390 pixels: the menu collapsed behind its button, closed again by
// picking an item; the form in one column; the grid scrolls sideways.
async function testarTelefone(pagina) {
  await pagina.setViewportSize({ width: 390, height: 800 });
  if (await pagina.locator("#arvore-menu").isVisible()) throw new Error("o menu não recolheu a 390 pixels");
  await foto(pagina, "telefone-menu-recolhido");
  await pagina.click("#botao-menu");
  await pagina.locator("#arvore-menu").waitFor({ state: "visible" });
  await foto(pagina, "telefone-menu-aberto");
  await abrirNoMenu(pagina, ["Testes", "Navegador"], "actTstWebCargo");
  await pagina.locator("#arvore-menu").waitFor({ state: "hidden" });
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr").first().waitFor();
  const a = await tela.locator(".campo[data-field=CODIGOCARGO]").boundingBox();
  const b = await tela.locator(".campo[data-field=NOMECARGO]").boundingBox();
  if (Math.abs(a.x - b.x) > 1 || b.y <= a.y) throw new Error("o formulário não ficou numa coluna");
  const area = await pagina.locator("#area").boundingBox();
  if (area.width < 360) throw new Error("a tela ficou com " + area.width + " pixels");
  await foto(pagina, "telefone-cadastro");
  await pagina.setViewportSize({ width: 1280, height: 860 });
  if (!(await pagina.locator("#arvore-menu").isVisible())) throw new Error("o menu não voltou na tela larga");
}

// A memo's aids. The procedures' script in the code editor: the row's text
// shown, the completion list by Ctrl+Space with its shown lines, the rules'
// dialog from the context menu inserting at the caret. The pay-item formula:
// the "Fórmulas" button's own click inserts nothing, its "condIF" item
// replaces the selected text, and the row saves with it.
async function testarEditorTexto(pagina) {
  await abrirNoMenu(pagina, ["Cadastros", "Cálculo"], "actTnRuvDMProcedimento");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Salário" }).first().click();
  const editor = tela.locator(".campo[data-field=DETALHPROCED] .CodeMirror.editor-script");
  await editor.waitFor();
  await editor.locator(".CodeMirror-code", { hasText: "ResultadoReferencia := vDiasTrabalhados" }).waitFor();
  await tela.locator(".barra button:text-is('Alterar')").click();
  await tela.locator(".barra button:text-is('Gravar'):not([disabled])").waitFor();
  await editor.locator(".CodeMirror-code").click();
  await pagina.keyboard.press("Control+End");
  await pagina.keyboard.press("Enter");
  await pagina.keyboard.type("Resul");
  await pagina.keyboard.press("Control+Space");
  const lista = pagina.locator(".CodeMirror-hints");
  await lista.locator("li", { hasText: "ResultadoValor" }).waitFor();
  await lista.locator("li b", { hasText: "ResultadoBase" }).waitFor();  // the name in bold, after its kind
  if (await lista.locator("li", { hasText: "Ano" }).count()) throw new Error("a lista não se restringiu ao prefixo");
  await foto(pagina, "editor-script-completar");
  await pagina.keyboard.press("Enter");
  await lista.waitFor({ state: "detached" });
  await editor.locator(".CodeMirror-code", { hasText: /ResultadoValor\s*$/ }).waitFor();
  // Esc closes the list, the row still being edited.
  await pagina.keyboard.press("Control+Space");
  await lista.waitFor();
  await pagina.keyboard.press("Escape");
  await lista.waitFor({ state: "detached" });
  await tela.locator(".estado", { hasText: "Alterando" }).waitFor();
  // The server's hint: the nested call skipped, the second parameter marked.
  await pagina.keyboard.type(" := Ano(Dia(x), ");
  await pagina.keyboard.press("Shift+Control+Space");
  await pagina.locator(".dica-script[data-parameter='1']", { hasText: "Ano" }).waitFor();
  await foto(pagina, "editor-script-dica");
  await pagina.keyboard.type("1);");
  await pagina.locator(".dica-script").waitFor({ state: "detached" });
  // The rules' dialog at the caret.
  await pagina.keyboard.press("Enter");
  await pagina.keyboard.type("ResultadoBase := ");
  await editor.click({ button: "right" });
  await pagina.locator(".menu-texto li[data-menu]").first().click();
  const dialogo = pagina.locator("dialog.dialogo-insercao[open]");
  await dialogo.locator("tr[data-item=TruncarValor]").click();
  await foto(pagina, "editor-script-regras");
  await dialogo.locator("button:text-is('OK')").click();
  await dialogo.waitFor({ state: "detached" });
  await editor.locator(".CodeMirror-code", { hasText: "TruncarValor" }).waitFor();
  await tela.locator(".barra button:text-is('Cancelar')").click();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
  await editor.locator(".CodeMirror-code", { hasText: "TruncarValor" }).waitFor({ state: "detached" });

  await abrirNoMenu(pagina, ["Funcionários", "Cadastros"], "actTnRuvDMEventoFormula");
  const formula = pagina.locator("section.cadastro").first();
  await formula.locator("table.grade tbody tr", { hasText: "EventoValor(1)" }).first().click();
  const texto = formula.locator("textarea[name=FORMULA]");
  await texto.waitFor();
  if ((await texto.inputValue()) !== "EventoValor(1) * 10 / 100") throw new Error("a fórmula mostrada: " + (await texto.inputValue()));
  // The test's contract is typed while the row is only shown; the result
  // comes back as the screen's status text (Ana has no gratification in March).
  const contrato = formula.locator(".campo[data-field=CodigoFuncContr] input");
  await contrato.fill("1");
  await contrato.press("Tab");
  await formula.locator(".barra button:text-is('Testar')").click();
  await formula.getByText("Resultado: 0", { exact: true }).waitFor();
  const botao = formula.locator(".campo[data-field=FORMULA] button.botao-menu-texto", { hasText: "Fórmulas" });
  if ((await botao.getAttribute("title")) !== "Listagem das fórmulas") throw new Error("a dica do botão Fórmulas");
  await botao.click();  // the button itself: its menu, nothing typed
  const menu = pagina.locator(".menu-texto");
  await menu.locator("li[data-group='Condições']").waitFor();
  if ((await texto.inputValue()) !== "EventoValor(1) * 10 / 100" || (await formula.locator(".estado").textContent()))
    throw new Error("o botão Fórmulas mudou a fórmula");
  await pagina.keyboard.press("Escape");
  await menu.waitFor({ state: "detached" });
  // "EventoValor(1)" selected, replaced by the item.
  await texto.evaluate((t) => t.setSelectionRange(0, "EventoValor(1)".length));
  await botao.click();
  await menu.locator("li[data-group='Condições']").click();
  await foto(pagina, "menu-formulas");
  await menu.locator("li[data-item=condIF]").click();
  await formula.locator(".estado", { hasText: "Alterando" }).waitFor();
  if ((await texto.inputValue()) !== "condIF(Condição; Valor 1; valor 2) * 10 / 100")
    throw new Error("o item condIF inseriu: " + (await texto.inputValue()));
  await formula.locator(".barra button:text-is('Gravar')").click();
  await formula.locator("table.grade tbody tr", { hasText: "condIF(Condição; Valor 1; valor 2) * 10 / 100" }).waitFor();
  await foto(pagina, "formula-gravada");

  // A free input's caption loses its accelerator mark as captions do.
  await abrirNoMenu(pagina, ["Cálculo", "Eventos Fixos"], "actTnRuvDMEventoFixoPaiFunc");
  const porFuncionario = pagina.locator("section.cadastro").first();
  const legenda = porFuncionario.locator(".campo[data-field=pCodigoFuncContr] label").first();
  await legenda.waitFor();
  if ((await legenda.textContent()).trim() !== "( 1 ) Funcionário")
    throw new Error("a legenda do seletor: " + (await legenda.textContent()));
}

// Types a panel item and leaves it until the panel shows `mostrado` and
// still shows it a moment later (a late redraw may wipe what was typed: the
// clerk types it again).
async function digitarAteGuardar(campo, texto, mostrado) {
  for (let vez = 0; vez < 5; vez++) {
    await campo.fill(texto);
    await campo.press("Tab");
    for (let i = 0; i < 50 && (await campo.inputValue()) !== mostrado; i++)
      await new Promise((r) => setTimeout(r, 100));
    await new Promise((r) => setTimeout(r, 500));
    if ((await campo.inputValue()) === mostrado) return;
  }
  throw new Error(`${await campo.getAttribute("name")}: ${await campo.inputValue()} em vez de ${mostrado}`);
}

// The vacation receipt as a clerk types it: Ana's receipt with its period's
// summary beside the period; Bruno's first receipt with its end, payment and
// return derived as the start and the days are left, and its open period's
// balance.
async function testarReciboFerias(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Férias"], "actTnRuvDMReciboFerias");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Ana Souza" }).first().click();
  const resumo = tela.locator(".campo[data-field=DATAINICIAL] .status-rotulo");
  for (const texto of ["Situação do Período: Quitado Normal", "Dias já Pagos: 30,00", "Dias de Saldo: 0,00"])
    await resumo.filter({ hasText: texto }).first().waitFor();
  await foto(pagina, "recibo-ferias-ana");
  await tela.locator(".barra button:text-is('Incluir')").click();
  // Each field's answer before the next is typed, at a clerk's pace.
  for (const [nome, valor] of [["CODIGOFUNCCONTR", "2"], ["DATAINICIALFERIAS", "08072025"], ["DIASFERIAS", "30"]]) {
    await tela.locator(`[name=${nome}]`).first().fill(valor);
    await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/setField")), tela.locator(`[name=${nome}]`).first().press("Tab")]);
  }
  for (const [nome, valor] of [["DATAFINALFERIAS", "06/08/2025"], ["DATAPGTO", "04/07/2025"], ["DATARETORNOFERIAS", "07/08/2025"]])
    await esperarValor(tela.locator(`[name=${nome}]`).first(), valor);
  for (const texto of ["Situação do Período: Aberto", "Dias de Saldo: 30,00"])
    await resumo.filter({ hasText: texto }).first().waitFor();
  await foto(pagina, "recibo-ferias-bruno");
  await tela.locator(".barra button:text-is('Gravar')").click();
  await tela.locator("table.grade tbody tr", { hasText: "Bruno Lima" }).first().waitFor();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
  // Saved, the receipt has paid the period: its summary says so.
  for (const texto of ["Situação do Período: Quitado Normal", "Dias já Pagos: 30,00", "Dias de Saldo: 0,00"])
    await resumo.filter({ hasText: texto }).first().waitFor();
  await foto(pagina, "recibo-ferias-gravado");

  // Calculated from the screen: the receipt's pay items below it with their
  // five totals (Bruno's vacation pay 2.420,00 among them).
  await tela.locator("table.grade tbody tr", { hasText: "Bruno Lima" }).first().click();
  await tela.locator(".acoes-modulo button:text-is('Executar Cálculo')").click();
  await tela.locator(".detalhes button:text-is('Eventos de Férias')").click();
  const eventos = pagina.locator(".detalhe section.cadastro");
  await eventos.locator("table.grade td", { hasText: "2.420,00" }).first().waitFor();
  for (const titulo of ["Base IRRF", "Base INSS", "Proventos", "Descontos", "Líquido"])
    await eventos.locator(".totais .cartao-total", { hasText: titulo }).locator("output").first().waitFor();
  const liquido = await eventos.locator(".totais .cartao-total", { hasText: "Líquido" }).locator("output").first().textContent();
  if (!/^[1-9][\d.]*,\d\d$/.test(liquido.trim())) throw new Error("líquido do recibo calculado: " + liquido);
  await foto(pagina, "recibo-ferias-calculado");
}

// The vacation schedule as a clerk plans it: the demo row shown without a
// receipt; a new row of Ana with its end, payment and return derived as she
// types; a second one over it refused on its start and corrected in place.
async function testarProgFerias(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Férias"], "actTnRuvDMProgFerias");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Carla Ferreira" }).first().click();
  const resumo = tela.locator(".campo[data-field=DATAINICIAL] .status-rotulo");
  for (const texto of ["Recibo de Férias: Sem Recibo", "Situação do Período: Aberto", "Dias de Direito: 30,00"])
    await resumo.filter({ hasText: texto }).first().waitFor();
  await foto(pagina, "programacao-carla");
  const incluir = async (inicio) => {
    await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
    for (const [nome, valor] of [["CODIGOFUNCCONTR", "1"], ["DATAINICIAL", "01022025"], ["INICPROGFERIAS", inicio], ["DIASFERIAS", "10"]]) {
      await tela.locator(`[name=${nome}]`).first().fill(valor);
      await tela.locator(`[name=${nome}]`).first().press("Tab");
    }
  };
  await incluir("06042026");
  for (const [nome, valor] of [["FIMPROGFERIAS", "15/04/2026"], ["DATAPGTO", "03/04/2026"]])
    await esperarValor(tela.locator(`[name=${nome}]`).first(), valor);
  await foto(pagina, "programacao-ana");
  await tela.locator(".barra button:text-is('Gravar')").click();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
  await tela.locator("table.grade tbody tr", { hasText: "06/04/2026" }).first().waitFor();
  // The return is set as the row is saved: the next working day after the end.
  await esperarValor(tela.locator("[name=DATARETORNOFERIAS]").first(), "16/04/2026");

  // Over the row just saved: refused on its start, still editable, moved on.
  await incluir("14042026");
  await tela.locator(".barra button:text-is('Gravar')").click();
  const erro = tela.locator(".campo[data-field=INICPROGFERIAS] .erro-campo").first();
  await erro.filter({ hasText: "Período Informado Conflita com um Período já Existente!" }).waitFor();
  await foto(pagina, "programacao-conflito");
  await tela.locator("[name=INICPROGFERIAS]").first().fill("22042026");
  await tela.locator("[name=INICPROGFERIAS]").first().press("Tab");
  await esperarValor(tela.locator("[name=FIMPROGFERIAS]").first(), "01/05/2026");
  await tela.locator(".barra button:text-is('Gravar')").click();
  await tela.locator("table.grade tbody tr", { hasText: "22/04/2026" }).first().waitFor();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
}

// The scheduled-vacation calculation as a clerk runs it in the web client:
// Carla's schedule row of April 2026 listed by "Incluir e Calcular", then
// turned into a calculated receipt by "Calcular"; the row's tree entry names
// her under the company.
async function testarCalculoProgFerias(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Férias"], "actTnRuvDPCalculoProgFerias");
  const tela = pagina.locator("section.processo").first();
  await tela.locator("[name=pProcessar]").waitFor();
  await tela.locator("[name=pProcessar]").selectOption("2");
  // Carla only: the contract goes first, and the last date shown as the
  // server keeps it says every item before it reached the process (Ana's
  // schedule rows of April 2026 must not be listed and ticked too).
  // Each item is typed once the server has kept the one before it: an
  // answer to an earlier change that arrives late redraws the panel.
  for (const [nome, valor, mostrado] of [
    ["pCodigoFuncContr", "3", "3"],
    ["pCompet", "01032026", "01/03/2026"],
    ["pCompetFinal", "30042026", "30/04/2026"],
  ])
    await digitarAteGuardar(tela.locator(`[name=${nome}]`), valor, mostrado);
  await esperarValor(tela.locator("[name=pCodigoFuncContr]"), "3");
  await esperarValor(tela.locator("[name=pCompet]"), "01/03/2026");
  await esperarValor(tela.locator("[name=pCompetFinal]"), "30/04/2026");
  await foto(pagina, "calculo-programadas-painel");
  await tela.locator("button.primario").click();
  const grade = tela.locator("table.grade").first();
  // The load reads her periods, schedule and notice: on a busy machine it
  // takes longer than a page's usual wait.
  await grade.locator("tbody tr", { hasText: "Carla Ferreira" }).waitFor({ timeout: 60000 });
  await foto(pagina, "calculo-programadas-grade");
  // Ticking the company's heading ticks its rows.
  await grade.locator("tbody tr", { hasText: "Empresa Demonstração" }).locator("input[type=checkbox]").check();
  await grade.locator("tbody tr", { hasText: "Carla Ferreira" }).locator("input[type=checkbox]:checked").waitFor();
  await foto(pagina, "calculo-programadas-marcou");
  await tela.locator("button:text-is('Calcular')").click();
  // Carla has the demo's collective notice of December 2026: the clerk is
  // asked (twice, as the command line shows too) before her vacation is
  // calculated; the answer's click closes the dialog at once, so the next
  // open dialog is the next question.
  for (let vez = 0; vez < 2; ++vez) {
    const aviso = await textoDaPergunta(pagina);
    if (!aviso.startsWith("Empregado com Aviso Prévio Cadastrado")) throw new Error("pergunta inesperada: " + aviso);
    await pagina.click("#botoes-pergunta button:text-is('Sim')");
  }
  const pergunta = await textoDaPergunta(pagina);
  if (pergunta !== "Deseja imprimir os Recibos de Férias?") throw new Error("pergunta inesperada: " + pergunta);
  await pagina.click("#botoes-pergunta button:text-is('Não')");
  const empresa = tela.locator(".arvore-mensagens li", { hasText: "Empresa: 1 - Empresa Demonstração" });
  await empresa.locator("li", { hasText: "Funcionário: 3 - Carla Ferreira" }).first().waitFor();
  // Her row now has its receipt: blue, as the states are drawn.
  const carla = grade.locator("tbody tr", { hasText: "Carla Ferreira" });
  await carla.locator("td[style*='blue']", { hasText: "Carla Ferreira" }).waitFor();
  await foto(pagina, "calculo-programadas-calculou");
  await abrirNoMenu(pagina, ["Funcionários", "Férias"], "actTnRuvDMReciboFerias");
  await pagina.locator("section.cadastro table.grade tbody tr", { hasText: "06/04/2026" }).first().waitFor();
  await foto(pagina, "calculo-programadas-recibo");
}

// The termination as a clerk types it: the demo's termination of Daniel shown
// with its notice days; deleted after the question, then typed again with
// only contract, cause, notice kind and dates, the notice days, payment date,
// worked days and FGTS balance derived as each field is left, and saved (the
// web client is not asked about the suggested payment date).
async function testarRescisao(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Rescisões"], "actTnRuvDMRescisao");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "28/02/2025" }).first().click();
  await esperarValor(tela.locator("[name=CODIGOFUNCCONTR]").first(), "51");
  await esperarValor(tela.locator("[name=DIASAVINDEN]").first(), "39");
  await foto(pagina, "rescisao-daniel");
  await tela.locator(".barra button:text-is('Excluir')").click();
  await textoDaPergunta(pagina);
  await pagina.click("#botoes-pergunta button:text-is('Sim')");
  await tela.locator(".paginacao", { hasText: "0 registro(s)" }).waitFor();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  for (const [nome, valor] of [["CODIGOFUNCCONTR", "51"], ["COMPLEMENTAR", "1"], ["CODIGOCAUSA", "2"], ["AVISOPREVIO", "2"],
                               ["DATAAVPREVIO", "28022025"], ["DATARESC", "28022025"]]) {
    const campo = tela.locator(`[name=${nome}]`).first();
    if ((await campo.evaluate((e) => e.tagName)) === "SELECT") await campo.selectOption(valor);
    else await campo.fill(valor);
    await campo.press("Tab");
    // The cause fills its SEFIP code before the dates are typed.
    if (nome === "CODIGOCAUSA") await esperarValor(tela.locator("[name=TIPOAFASTSEFIP]").first(), "I1");
  }
  for (const [nome, valor] of [["DIASAVINDEN", "39"], ["DATAPGTORESC", "10/03/2025"], ["DIASTRAB", "30"], ["SALDOFGTS", "14.000,00"]])
    await esperarValor(tela.locator(`[name=${nome}]`).first(), valor);
  await foto(pagina, "rescisao-digitada");
  await tela.locator(".barra button:text-is('Gravar')").click();
  await tela.locator(".paginacao", { hasText: "1 registro(s)" }).waitFor();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").waitFor();
  await foto(pagina, "rescisao-gravada");
}

// A reopening of Bruno's demo CAT telling of a leave: saved, it asks
// whether to type the leave, and "Sim" opens the leave registry inserting,
// Bruno's contract already typed.
async function testarAfastamentoDaCAT(pagina) {
  await abrirNoMenu(pagina, ["Áreas de Trabalho", "SST"], "actTnRuvDMFUNCCATSST");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  for (const [nome, valor] of [["CODIGOFUNCCONTR", "2"], ["DATACAT", "12032025"], ["NUMEROACIDENTE", "1"], ["TIPOCAT", "2"],
                               ["ULTIMODIATRAB", "13032025"], ["HOUVEAFAST", "1"], ["DATAATENDIMENTO", "13032025"],
                               ["HORAATENDIMENTO", "600"], ["AFASTTRATAMENTO", "1"], ["CODIGOLESAO", "706050000"],
                               ["CODIGOCID", "S619"], ["CODIGOCORPOCLINICO", "1"]]) {
    const campo = tela.locator(`[name=${nome}]`).first();
    if ((await campo.evaluate((e) => e.tagName)) === "SELECT") await campo.selectOption(valor);
    else if ((await campo.getAttribute("type")) === "checkbox") await campo.setChecked(valor === "1");
    else await campo.fill(valor);
    await campo.press("Tab");
    // The reopening takes the initial CAT's accident before the rest is typed.
    if (nome === "TIPOCAT") await esperarValor(tela.locator("[name=ENDERECO]").first(), "Paulista");
  }
  await foto(pagina, "cat-reabertura-digitada");
  await tela.locator(".barra button:text-is('Gravar')").click();
  const pergunta = await textoDaPergunta(pagina);
  if (!pergunta.includes("Houve afastamento do trabalhador")) throw new Error("pergunta do afastamento: " + pergunta);
  await pagina.click("#botoes-pergunta button:text-is('Sim')");
  const afastamento = pagina.locator("section.cadastro").first();
  await afastamento.locator("h2", { hasText: "Cadastro - Afastamento" }).first().waitFor();
  await esperarValor(afastamento.locator("[name=CODIGOFUNCCONTR]").first(), "2");
  await afastamento.locator(".barra button:text-is('Gravar'):not([disabled])").waitFor();
  await foto(pagina, "cat-afastamento-aberto");
}

// The termination calculated from its screen: "Calcular Rescisão" on
// Daniel's row typed again, then his items below it with their totals, the
// net of Example 1 (22.475,00 earned less INSS 439,60 + 84,38 and IRRF
// 222,65) among them.
async function testarCalculoRescisao(pagina) {
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "28/02/2025" }).first().click();
  await esperarValor(tela.locator("[name=CODIGOFUNCCONTR]").first(), "51");
  await tela.locator(".acoes-modulo button:text-is('Calcular Rescisão'):not([disabled])").click();
  await tela.locator(".detalhes button:text-is('Eventos da Rescisão')").click();
  const eventos = pagina.locator(".detalhe section.cadastro");
  await eventos.locator("table.grade td", { hasText: "5.850,00" }).first().waitFor();
  for (const [titulo, valor] of [["Proventos", "22.475,00"], ["Descontos", "746,63"], ["Líquidos", "21.728,37"]])
    await eventos.locator(".totais .cartao-total", { hasText: titulo }).locator("output", { hasText: valor }).first().waitFor();
  await eventos.locator(".totais").first().scrollIntoViewIfNeeded();
  await foto(pagina, "rescisao-calculada");
}

// Bruno's record of March 2025 from the menu, with its "Eventos" detail open.
async function abrirEventosDeBruno(pagina) {
  await abrirNoMenu(pagina, ["Utilitários"], "actTnRuvDMFuncPerCalculoCloud");
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Bruno" }).first().click();
  await esperarValor(tela.locator("[name=DATASALARIO]"), "03/06/2024");
  await tela.locator(".detalhes button:text-is('Eventos')").click();
  const eventos = pagina.locator(".detalhe section.cadastro").first();
  return { tela, eventos };
}

// Each worker's record in the selected period: the rows of March 2025 with
// their calculated items below, and the tax recalculation from the row.
async function testarFichaFinanceira(pagina) {
  const { tela, eventos } = await abrirEventosDeBruno(pagina);
  await eventos.locator("table.grade tbody tr").first().waitFor();
  await foto(pagina, "ficha-financeira");
  await tela.locator(".acoes-modulo button.btn-grid-green", { hasText: "Recálculo Impostos" }).click();
  const processo = pagina.locator("section.processo").first();
  await esperarValor(processo.locator("[name=Funcs]"), "2");
  await processo.locator("button.primario").click();
  await processo.locator(".arvore-mensagens li", { hasText: /Contrato 2 - Bruno Lima: impostos recalculados, líquido [\d.]+,\d\d/ }).waitFor();
  await foto(pagina, "ficha-financeira-recalculo");
}

// The payslip printed from the worker's record: "Imprimir / PDF" on Bruno's
// row opens the payslips' screen with his company, period and contract
// filled; its run, in HTML, shows the document in a tab of its own, which
// holds his name and the net of his calculated items.
async function testarHoleriteDaFicha(pagina) {
  const { tela, eventos } = await abrirEventosDeBruno(pagina);
  const linhaLiquido = eventos.locator("table.grade tbody tr", { hasText: "Líquido" }).first();
  await linhaLiquido.waitFor();
  // The headers are read once the grid has drawn them (its rows can come first).
  await eventos.locator("table.grade thead th").filter({ hasText: /^\s*Valor\s*$/ }).first().waitFor();
  const cabecalhos = (await eventos.locator("table.grade thead th").allTextContents()).map((t) => t.trim());
  const coluna = cabecalhos.indexOf("Valor");
  if (coluna < 0) throw new Error("a grade dos eventos não tem a coluna Valor: " + cabecalhos.join("|"));
  const liquido = (await linhaLiquido.locator("td").nth(coluna).textContent()).trim();
  if (!/^[\d.]+,\d\d$/.test(liquido)) throw new Error("líquido de Bruno na ficha: " + liquido);
  await tela.locator(".acoes-modulo button", { hasText: "Imprimir / PDF" }).click();
  const processo = pagina.locator("section.processo").first();
  await esperarValor(processo.locator("[name=pContratos]"), "2");
  await processo.locator("[name=pFormato]").selectOption("html");
  await foto(pagina, "holerite-painel");
  const [aba] = await Promise.all([pagina.waitForEvent("popup"), processo.locator("button.primario", { hasText: "Imprimir / PDF" }).click()]);
  await aba.waitForURL(/\/api\/files\/[^/]+\?view=1$/);
  const texto = await aba.locator("body").innerText();
  for (const esperado of ["Bruno Lima", "Valor Líquido", liquido])
    if (!texto.includes(esperado)) throw new Error(`o holerite aberto não traz ${esperado}: ${texto.slice(0, 400)}`);
  await aba.screenshot({ path: capturas.proxima("holerite-aberto"), fullPage: true });
  await aba.close();
  await processo.locator(".arquivos a", { hasText: /^holerites_.*\.html$/ }).waitFor();
  await foto(pagina, "holerite-impresso");
}

// The collective vacation as a clerk runs it in the web client: ten days
// from Monday 04/08/2025 for Ana, whose tree entry names her days under the
// company.
async function testarFeriasColetivas(pagina) {
  await abrirNoMenu(pagina, ["Funcionários", "Férias"], "actTnRuvDPCalcFerColet");
  const tela = pagina.locator("section.processo").first();
  await tela.locator("[name=pDataInicialFerias]").waitFor();
  // Each item typed once the server has kept the one before it (a late
  // answer redraws the panel: the days' default could land on what was typed).
  for (const [nome, valor, mostrado] of [["pDataInicialFerias", "04082025", "04/08/2025"], ["pDiasFerias", "10", "10"],
    ["pCodigoFuncContr", "1", "1"]])
    await digitarAteGuardar(tela.locator(`[name=${nome}]`), valor, mostrado);
  await esperarValor(tela.locator("[name=pDiasFerias]"), "10");
  await foto(pagina, "ferias-coletivas-painel");
  await tela.locator("button.primario").click();
  const empresa = tela.locator(".arvore-mensagens li", { hasText: "Empresa: 1 - Empresa Demonstração" });
  await empresa.locator("li", { hasText: "Funcionário: 1 - Ana Souza - 10,00 dias de férias" }).first().waitFor();
  await foto(pagina, "ferias-coletivas-calculou");
}

// The GPS debt clearing screen: its kinds' list shows the three headings apart
// (bold, without a box), and choosing only "Funcionário" in "Limpar" leaves
// just the employees' two kinds to check.
async function testarLimparDebitosGPS(pagina) {
  await abrirNoMenu(pagina, ["Impostos", "INSS"], "actTnRuvDPLimparDebitoGPS");
  const tela = pagina.locator("section.processo", { hasText: "Limpar Débitos GPS" }).first();
  const tipos = tela.locator("[data-param=pTipoGPS1] .lista-marcavel");
  await tipos.locator(".titulo-lista").nth(2).waitFor();
  const titulos = await tipos.locator(".titulo-lista").allTextContents();
  if (titulos.join("|") !== "Empresa|Funcionário|Terceiro") throw new Error("títulos da lista: " + titulos.join("|"));
  const peso = await tipos.locator(".titulo-lista").first().evaluate((e) => getComputedStyle(e).fontWeight);
  if (Number(peso) < 600) throw new Error("título sem negrito: " + peso);
  if ((await tipos.locator("input[type=checkbox]").count()) !== 11) throw new Error("um título com caixa de marcar");
  await tela.locator("[data-param=pLimpar] label", { hasText: "Funcionário" }).click();
  await tela.locator("[data-param=pTipoGPS1] input[value='1'][disabled]").waitFor();
  for (const valor of ["5", "6"])
    if (await tela.locator(`[data-param=pTipoGPS1] input[value='${valor}']`).isDisabled())
      throw new Error(`tipo ${valor} desabilitado com Funcionário marcado`);
  if (!(await tela.locator("[data-param=pTipoGPS1] input[value='7']").isDisabled()))
    throw new Error("tipo 7 habilitado sem Terceiro marcado");
  await foto(pagina, "limpar-debitos-gps");
}

// The receipt-linking screen: receipts left, registry rows right, the pairs
// below; of the receipts only some columns are typed, "Selecionado" is a
// check box; the rows focused in each grid are the ones "Conciliar
// Transações" links, and a pair can be deleted before saving.
async function testarVincularRecibos(pagina) {
  await abrirNoMenu(pagina, ["Utilitários", "Saneamento e Adequações ao eSocial", "Portabilidade"],
    "actTnRuvDPVincularRecibosTransacoes");
  const tela = pagina.locator("section.processo").first();
  await tela.locator("[name=pCodigoEmpresa]").fill("1");
  await tela.locator("[name=pCodigoEmpresa]").press("Tab");
  await tela.locator("button.primario").click();
  const bloco = (nome) => tela.locator(`.bloco-grade[data-grid=${nome}]`);
  const esquerda = bloco("DadosEsquerda"), direita = bloco("DadosDireita"), pares = bloco("dataset");
  const recibo = "1.1.0000000000000090001";  // the demo employer's, which no registry row takes by itself
  const linhaRecibo = esquerda.locator(`tbody tr:has(input[name=RECIBO][value="${recibo}"])`);
  await linhaRecibo.waitFor();
  if (!(await tela.locator(".grades-lado [data-grid=DadosEsquerda] + [data-grid=DadosDireita]").count()))
    throw new Error("recibos e cadastros não estão lado a lado");
  if (await linhaRecibo.locator("input[name=COMPLEMENTO]").count()) throw new Error("o complemento virou entrada");
  for (const grade of [esquerda, direita]) {
    const caixa = grade.locator("tbody tr").first().locator("input[type=checkbox][name=SELECIONADO]");
    if (!(await caixa.count()) || !(await caixa.isDisabled())) throw new Error("Selecionado sem caixa somente leitura");
  }
  if (await direita.locator("tbody input[type=text]").count()) throw new Error("um cadastro tem coluna editável");
  const antes = await pares.locator("tbody tr").count();
  const focar = async (linha) => {
    await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/focusRow")),
      linha.locator("td:not(:has(input))").first().click()]);
    await pagina.waitForTimeout(100);  // the answer's grids drawn
  };
  await focar(linhaRecibo);
  await esquerda.locator(`tbody tr.focada:has(input[name=RECIBO][value="${recibo}"])`).waitFor();
  // A job title: not the row the automatic links left current.
  const cadastro = direita.locator("tbody tr", { hasText: "ANALISTA DE SISTEMAS" });
  const codigo = (await cadastro.locator("td").nth(3).textContent()).trim();
  await focar(cadastro);
  const focada = direita.locator("tbody tr.focada");
  await focada.waitFor();
  if ((await focada.locator("td").nth(3).textContent()).trim() !== codigo) throw new Error("o cadastro focado não é o clicado");
  await foto(pagina, "vincular-recibos-focados");
  await tela.locator(".grades-processo button:text-is('Conciliar Transações')").click();
  const par = pares.locator("tbody tr", { hasText: recibo });
  await par.waitFor();
  if ((await pares.locator("tbody tr").count()) !== antes + 1) throw new Error("o botão não vinculou um par");
  const vinculado = (await par.locator("td").nth(8).textContent()).trim();
  if (vinculado !== codigo) throw new Error(`o par levou o cadastro ${vinculado}, não o focado ${codigo}`);
  await foto(pagina, "vincular-recibos-par");
  await par.locator("button.excluir-linha").click();
  await par.waitFor({ state: "detached" });
  if ((await pares.locator("tbody tr").count()) !== antes) throw new Error("o par excluído ficou na grade");

  // A receipt typed below the receipts is stored and listed by a new run.
  const digitado = "1.1.0000000000000097777";
  const nova = esquerda.locator(".nova-linha");
  for (const [campo, valor] of [["CODIGOEMPRESA", "1"], ["EVENTO", "CARGO"], ["RECIBO", digitado],
    ["DESCRICAO", "CARGO DIGITADO NO NAVEGADOR"], ["CODIGOEVENTO", "S-1030"]])
    await nova.locator(`input[name=${campo}]`).fill(valor);
  await nova.locator("button:text-is('Incluir')").click();
  await esquerda.locator(`tbody tr:has(input[name=RECIBO][value="${digitado}"])`).waitFor();
  // The pairs stay (the new run's automatic links come after them).
  if ((await pares.locator("tbody tr").count()) < antes) throw new Error("a nova execução perdeu os pares");
  await foto(pagina, "vincular-recibo-digitado");
}

// The download periods' screen: its status cards with the demo's counts, the
// status drawn as a badge, a card's click listing its periods; and the fixed
// notice above the scheduling's parameters.
async function testarDownloadXML(pagina) {
  await abrirNoMenu(pagina, ["Áreas de Trabalho", "Importação XML eSocial"], "actTnRuvDPDownloadXMLeSocialControle");
  const tela = pagina.locator("section.processo");
  await tela.locator(".cartao[data-card=Sucesso] .valor-cartao", { hasText: "2" }).waitFor();
  await tela.locator(".cartao[data-card=Agendados] .titulo-cartao", { hasText: "Agendados" }).waitFor();
  await tela.locator("table.grade .badge", { hasText: "Concluído com Intervenção" }).waitFor();
  await foto(pagina, "download-xml-cartoes");
  await Promise.all([pagina.waitForResponse((r) => r.url().endsWith("/tool")),
    tela.locator(".cartao[data-card=Verificar]").click()]);
  await tela.locator("table.grade tbody tr", { hasText: "Certificado digital sem procuração" }).waitFor();
  const linhas = await tela.locator("table.grade tbody tr").count();
  if (linhas !== 1) throw new Error("o cartão Verificar listou " + linhas + " períodos");
  if (await tela.locator("[name=pStatus]").inputValue() !== "2") throw new Error("o cartão não levou o status à busca");
  if (await tela.locator(".grades-processo .barra button:text-is('Verificar')").count())
    throw new Error("a ação do cartão virou botão");
  // The period to be checked offers its own actions beside it.
  await tela.locator("table.grade tbody tr button.acao-linha[data-tool=ActReprocessarConsultaCloud]").waitFor();
  await tela.locator("table.grade tbody tr button.acao-linha[data-tool=ActConcluirComIntervencaoCloud]").waitFor();
  await foto(pagina, "download-xml-verificar");

  await abrirNoMenu(pagina, ["Utilitários", "Saneamento e Adequações ao eSocial", "Portabilidade"],
    "actTnRuvDPDownloadXMLeSocialConfig");
  await pagina.locator("section.processo .alerta", { hasText: "Sugerimos a execução do download em horário noturno" }).waitFor();
  await foto(pagina, "download-xml-agendamento");
}

// A work area lists its menu, groups and entries; an entry whose class is
// not installed answers the registry's message on the area, and an entry
// opens its class's screen as the main menu would.
// The layout's "Fórmulas": a token composed by the server's dialog, the
// managerial tokens refused in the accounting detail.
async function testarFormulasLayout(pagina) {
  await abrirNoMenu(pagina, ["Configurações"], "actTnruvDMLayoutArqContabilizacao");
  // The screen shown: a screen opened before stays in the page, hidden.
  const layout = pagina.locator("section.cadastro:visible").first();
  await layout.locator("table.grade tbody tr").first().click();
  const gerencial = layout.locator("textarea[name=LAYOUTTRAILLERGERENCIAL]");
  await gerencial.waitFor();
  const antes = await gerencial.inputValue();
  await gerencial.evaluate((t) => t.setSelectionRange(0, 0));
  await layout.locator(".campo[data-field=LAYOUTTRAILLERGERENCIAL] button.botao-menu-texto", { hasText: "Fórmulas" }).click();
  const menu = pagina.locator(".menu-texto");
  await menu.locator("li[data-group='Contas Gerenciais']").click();
  await menu.locator("li[data-item=ValorLctoCC]").click();
  const respostas = [["Tamanho do Campo", "10"], ["Quantidade de casa decimal", "2"], ["Simbolo Decimal", "Vírgula"],
    ["Preencher Caracter", "0"], ["Alinhar Campo", "Direita"], ["Identificador de Texto", "Nenhum"],
    ["Converter Valor Nulo", ""], ["Símbolo indicativo para valor de crédito", ""]];
  for (const [legenda, resposta] of respostas) {
    await pagina.locator("#dialogo-pergunta[open] #texto-pergunta", { hasText: legenda }).waitFor();
    await pagina.locator("#dialogo-pergunta[open] input").fill(resposta);
    await pagina.locator("#dialogo-pergunta[open] #botoes-pergunta button").first().click();
  }
  await pagina.waitForFunction(([a]) => document.querySelector("textarea[name=LAYOUTTRAILLERGERENCIAL]").value !== a, [antes]);
  if ((await gerencial.inputValue()) !== "[ValorLctoCC;5;10;2;,;0;1;0;;]" + antes)
    throw new Error("o token inserido: " + (await gerencial.inputValue()));
  await foto(pagina, "layout-formula-gerencial");
  await layout.locator(".campo[data-field=LAYOUTTRAILLER] button.botao-menu-texto", { hasText: "Fórmulas" }).click();
  await menu.locator("li[data-group='Contas Gerenciais']").click();
  await menu.locator("li[data-item=ValorLctoCC]").click();
  await layout.getByText("Não é permitido incluir Regras exclusivas do DETALHE DE CONTAS GERENCIAIS", { exact: false }).first().waitFor();
  await layout.locator(".barra button:text-is('Cancelar')").click();
}

async function testarMenuAreaTrabalho(pagina) {
  await abrirNoMenu(pagina, ["Áreas de Trabalho", "eSocial"], "actTnRuvDPAreaTrabalhoeSocialWidget");
  const area = pagina.locator("section.processo nav.menu-area");
  await area.locator("li.grupo > strong", { hasText: "Configurações" }).first().waitFor();
  await area.locator("button.entrada-menu", { hasText: "Comparativo Impostos - Tavirel X eSocial" }).click();
  await pagina.locator("section.processo .erro",
    { hasText: "Classe não registrada: nRuvRRRelatorioComparativoImpostosESocial" }).waitFor();
  await foto(pagina, "area-trabalho-menu");
  await area.locator("button.entrada-menu", { hasText: "Vincular Eventos/Verbas com processos" }).click();
  await pagina.locator("section.cadastro h2", { hasText: "Evento em Processo" }).first().waitFor();
  await foto(pagina, "area-trabalho-entrada");
}

// The Contracts work area: the new admission first, the report sub-groups,
// no layout warning for the demo company; a draft-dependants entry opens
// the registry it names.
async function testarAreaContratos(pagina) {
  await abrirNoMenu(pagina, ["Áreas de Trabalho"], "actTnRuvDPAreaTrabalhoContratos");
  const area = pagina.locator("section.processo nav.menu-area");
  await area.locator("button.entrada-menu", { hasText: "Novos Cadastros" }).first().waitFor();
  await area.locator("li.grupo > strong", { hasText: "Etiquetas CTPS" }).first().waitFor();
  if (await pagina.locator("section.processo .avisos-area").count())
    throw new Error("a área de contratos mostrou um aviso para a empresa no S-1.0");
  await foto(pagina, "area-trabalho-contratos");
  await area.locator("button.entrada-menu", { hasText: "Cadastro Geral" }).click();
  await pagina.locator("section.cadastro h2", { hasText: "Cadastro Geral" }).first().waitFor();
}

await rodarNoNavegador(o, host, capturas, chromium, async (pagina, servidor) => {
  await testar(pagina, servidor.endereco);
  await testarSequencia(pagina);
  await testarDownloadXML(pagina);
  await testarPermitido(pagina);
  await testarTeclado(pagina);
  await testarErrosJuntos(pagina);
  await testarTelefone(pagina);
  await testarEditorTexto(pagina);
  await testarFormulasLayout(pagina);
  await testarReciboFerias(pagina);
  await testarProgFerias(pagina);
  await testarCalculoProgFerias(pagina);
  await testarFichaFinanceira(pagina);
  await testarHoleriteDaFicha(pagina);
  await testarFeriasColetivas(pagina);
  await testarRescisao(pagina);
  await testarCalculoRescisao(pagina);
  await testarAfastamentoDaCAT(pagina);
  await testarLimparDebitosGPS(pagina);
  await testarVincularRecibos(pagina);
  await testarMenuAreaTrabalho(pagina);
  await testarAreaContratos(pagina);
});
