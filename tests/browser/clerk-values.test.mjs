// A payroll clerk's values in the web client, on a fresh demo database:
// the competences of the selection typed as mm/aaaa; Bruno's overtime typed
// as 10:00 (hours, kept in minutes) and paid 165,00 by the calculation, a
// fixed entry's hours typed and hinted the same way; the
// termination's contract and cause shown with their names and picked from
// lists that search by name; a picked code clearing its field's old error;
// a CPF and an e-mail checked as they are left; a save refused on several
// fields listing them all above the form; the
// quick search finding the names shown beside codes; a picker whose search
// finds nothing showing an empty list. Then the command line shows the same
// names and hours. A screenshot of each step goes to the artifacts folder.
import { chromium } from "playwright-core";
import { Capturas, HostDeTeste, entrar, esperarValor, opcoes, rodarNoNavegador, selecionarAbril } from "./host-de-teste.mjs";

const o = opcoes(process.argv.slice(2));
const host = new HostDeTeste(o, "tavirel-clerk-values-", "valores.fdb");
const capturas = new Capturas(o.artifacts);
const tavirel = (argumentos, entrada) => host.tavirel(argumentos, entrada);
const foto = (pagina, nome) => capturas.foto(pagina, nome);

// Polls until `condicao()` holds (20 s at most); `descricao()` says what was seen.
async function ate(condicao, descricao) {
  for (let i = 0; i < 200; i++) {
    if (await condicao()) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(await descricao());
}

// The screen of an action by its address, once its caption shows.
async function abrir(pagina, endereco, action, titulo) {
  await pagina.goto(`${endereco}#/${action}`);
  const tela = pagina.locator("section.cadastro, section.processo")
    .filter({ has: pagina.locator(":scope > h2", { hasText: titulo }) }).first();
  // A screen left after a cancelled edit may still ask about its changes.
  const pergunta = pagina.locator("#dialogo-pergunta[open]");
  await tela.or(pergunta).first().waitFor();
  if (await pergunta.isVisible()) await pagina.click("#botoes-pergunta button:text-is('Sair sem gravar')");
  await tela.waitFor();
  return tela;
}

// Typed and left, as a person does.
async function digitar(tela, nome, texto) {
  const campo = tela.locator(`[name=${nome}]`).first();
  await campo.fill(texto);
  await campo.press("Tab");
  return campo;
}

// Bruno's overtime (pay item 10, whose reference counts hours) typed as
// 10:00: the form and the grid show 10:00, the calculation pays 165,00
// (April's salary of 2.420,00 / 220 h = 11,00 an hour, × 1,5 × 10 h); a
// text that is no time is refused on its field.
async function testarHorasExtras(pagina, endereco) {
  const tela = await abrir(pagina, endereco, "actTnRuvDMEventoVariavel", "Eventos Variáveis");
  await tela.locator("table.grade tbody tr").first().waitFor();
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await digitar(tela, "CODIGOFUNCCONTR", "2");
  await digitar(tela, "CODIGOEVENTO", "10");
  await tela.locator("[name=REFEREVENTO]:not([disabled])").first().waitFor();
  await digitar(tela, "REFEREVENTO", "dez horas");
  await tela.locator(".campo[data-field=REFEREVENTO] .erro-campo", { hasText: "hh:mm" }).waitFor();
  await foto(pagina, "horas-recusadas");
  const referencia = await digitar(tela, "REFEREVENTO", "10:00");
  await esperarValor(referencia, "10:00");
  await ate(async () => (await tela.locator(".campo[data-field=REFEREVENTO] .erro-campo").textContent()) === "",
    () => "o erro das horas ficou depois de corrigidas");
  await tela.locator(".barra button:text-is('Gravar')").click();
  // A later period is calculated already: the entry is confirmed.
  await pagina.waitForSelector("#dialogo-pergunta[open]");
  await pagina.click("#botoes-pergunta button:text-is('Sim')");
  const linha = tela.locator("table.grade tbody tr", { hasText: "10:00" });
  await linha.first().waitFor();
  await foto(pagina, "horas-extras-gravadas");

  const calculo = await abrir(pagina, endereco, "actTnRuvDPCalculoFolha", "Cálculo da Folha");
  await calculo.locator(".barra button.primario").click();
  await calculo.locator(".arvore-mensagens", { hasText: "Contrato 2 - Bruno Lima" }).waitFor();
  await foto(pagina, "folha-calculada");

  const itens = await abrir(pagina, endereco, "actTnRuvDMCalculoEvento", "Cálculo de Eventos");
  await itens.locator("table.grade tbody tr").filter({ hasText: "Bruno Lima" }).filter({ hasText: "Horas Extras 50%" })
    .filter({ hasText: "10:00" }).filter({ hasText: "165,00" }).first().waitFor();
  await foto(pagina, "horas-extras-pagas");
}

// A fixed entry of the overtime item takes its hours as the variable one
// does: the empty reference hints hh:mm, "8:30" and "8,25" read as time, a
// text that is no time is refused on the field. Nothing is saved.
async function testarHorasNosFixos(pagina, endereco) {
  const tela = await abrir(pagina, endereco, "actTnRuvDMEventoFixo", "Eventos Fixos");
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await digitar(tela, "CODIGOFUNCCONTR", "2");
  await digitar(tela, "CODIGOEVENTO", "10");
  const referencia = tela.locator("[name=REFEREVENTO]:not([disabled])").first();
  await ate(async () => (await referencia.getAttribute("placeholder")) === "hh:mm",
    async () => "a referência em horas não sugere hh:mm: " + (await referencia.getAttribute("placeholder")));
  await referencia.fill("");
  await foto(pagina, "fixo-horas-dica");
  await digitar(tela, "REFEREVENTO", "8:30");
  await esperarValor(referencia, "08:30");
  await digitar(tela, "REFEREVENTO", "8,25");
  await esperarValor(referencia, "08:15");
  await digitar(tela, "REFEREVENTO", "oito");
  await tela.locator(".campo[data-field=REFEREVENTO] .erro-campo", { hasText: "hh:mm" }).waitFor();
  await foto(pagina, "fixo-horas-recusadas");
  await tela.locator(".barra button:text-is('Cancelar')").click();
}

// The termination's contract and cause read with their names; a new
// termination's contract is picked from the company's workers, searched by
// name, the cause from its list; the code typed wrong keeps its error until
// the code picked from the list clears it.
async function testarRescisaoComNomes(pagina, endereco) {
  const tela = await abrir(pagina, endereco, "actTnRuvDMRescisao", "Rescisão Normal/Complementar");
  await tela.locator("table.grade tbody tr", { hasText: "Daniel Rocha" }).first().click();
  await tela.locator(".campo[data-field=CODIGOFUNCCONTR] .descricao-lookup", { hasText: "Daniel Rocha" }).waitFor();
  await tela.locator(".campo[data-field=CODIGOCAUSA] .descricao-lookup", { hasText: "Dispensa sem Justa Causa" }).waitFor();
  await foto(pagina, "rescisao-com-nomes");

  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await tela.locator(".campo[data-field=CODIGOFUNCCONTR] button[title=Pesquisar]:not([disabled])").click();
  const lista = pagina.locator("#area-lookup section.cadastro");
  await lista.locator("table.grade tbody tr").first().waitFor();
  await lista.locator("input[placeholder=Pesquisar]").fill("eduardo");
  await lista.locator("input[placeholder=Pesquisar]").press("Enter");
  await ate(async () => (await lista.locator("table.grade tbody tr").count()) === 1,
    async () => "a busca por nome não deixou só o contrato de Eduardo: " + (await lista.locator("table.grade tbody").textContent()));
  await foto(pagina, "contratos-por-nome");
  await lista.locator("table.grade tbody tr", { hasText: "Eduardo Ramos" }).click();
  await esperarValor(tela.locator("[name=CODIGOFUNCCONTR]").first(), "50");
  await tela.locator(".campo[data-field=CODIGOFUNCCONTR] .descricao-lookup", { hasText: "Eduardo Ramos" }).waitFor();

  await digitar(tela, "CODIGOCAUSA", "causa");
  const erroCausa = tela.locator(".campo[data-field=CODIGOCAUSA] .erro-campo");
  await ate(async () => (await erroCausa.textContent()) !== "", () => "a causa digitada errada não foi recusada");
  await tela.locator(".campo[data-field=CODIGOCAUSA] button[title=Pesquisar]:not([disabled])").click();
  await lista.locator("table.grade tbody tr", { hasText: "Dispensa sem Justa Causa" }).first().click();
  await esperarValor(tela.locator("[name=CODIGOCAUSA]").first(), "2");
  await ate(async () => (await erroCausa.textContent()) === "", async () => "o erro da causa ficou: " + (await erroCausa.textContent()));
  await foto(pagina, "causa-escolhida");
  await tela.locator(".barra button:text-is('Cancelar')").click();
}

// The quick search of the calculated items finds the worker by the name
// shown beside his contract; a picker whose search finds nothing shows an
// empty list, not the rows it had.
async function testarBuscas(pagina, endereco) {
  const itens = await abrir(pagina, endereco, "actTnRuvDMCalculoEvento", "Cálculo de Eventos");
  const grade = itens.locator("table.grade").first();
  await grade.locator("tbody tr").first().waitFor();
  const busca = itens.locator("input[placeholder=Pesquisar]").first();
  await busca.fill("bruno");
  await busca.press("Enter");
  await ate(async () => {
    const textos = await grade.locator("tbody tr").allTextContents();
    return textos.length > 0 && textos.every((t) => t.includes("Bruno Lima"));
  }, async () => "a busca pelo nome não deixou só Bruno: " + (await grade.locator("tbody").textContent()));
  await foto(pagina, "busca-por-nome");
  await busca.fill("nenhum nome assim");
  await busca.press("Enter");
  await itens.locator("p.grade-vazia", { hasText: "Nenhum registro" }).first().waitFor();
  await foto(pagina, "busca-sem-resultado");

  // The pay item's picker: a search that finds nothing lists nothing.
  await itens.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await itens.locator(".campo[data-field=CODIGOEVENTO] button[title=Pesquisar]:not([disabled])").click();
  const lista = pagina.locator("#area-lookup section.cadastro");
  const linhas = lista.locator("table.grade").first().locator("tbody tr");
  await linhas.first().waitFor();
  await lista.locator("input[placeholder=Pesquisar]").fill("nenhum evento assim");
  await lista.locator("input[placeholder=Pesquisar]").press("Enter");
  await lista.locator("p.grade-vazia", { hasText: "Nenhum registro" }).first().waitFor();
  if ((await pagina.locator("#area-lookup .erro").allTextContents()).some((t) => t.trim()))
    throw new Error("a busca vazia do seletor deu erro: " + (await pagina.locator("#area-lookup .erro").allTextContents()));
  await foto(pagina, "seletor-sem-resultado");
  await pagina.click("#fechar-lookup");
  await itens.locator(".barra button:text-is('Cancelar')").click();
}

// The complete registration: a wrong CPF and e-mail refused as their
// fields are left; a save then lists both above the form; corrected, the
// save lists every required field left empty at once, each beside its
// field too.
async function testarChecagensDeUmaVez(pagina, endereco) {
  const tela = await abrir(pagina, endereco, "actTnRuvDMFuncionarioINS", "Funcionários Completo");
  await tela.locator(".barra button:text-is('Incluir'):not([disabled])").click();
  await tela.locator("[name=CPFFUNC]:not([disabled])").first().waitFor();
  await digitar(tela, "CPFFUNC", "11111111111");
  await tela.locator(".campo[data-field=CPFFUNC] .erro-campo", { hasText: "CPF inválido!" }).waitFor();
  await digitar(tela, "ENDERELETR", "maria.exemplo.com");
  await tela.locator(".campo[data-field=ENDERELETR] .erro-campo", { hasText: "Endereço eletrônico inválido!" }).waitFor();
  await foto(pagina, "cpf-e-email-ao-sair");
  await tela.locator(".barra button:text-is('Gravar')").click();
  const resumo = tela.locator("ul.resumo-erros li");
  await resumo.filter({ hasText: "CPF inválido!" }).waitFor();
  await resumo.filter({ hasText: "Endereço eletrônico inválido!" }).waitFor();
  await foto(pagina, "resumo-dos-recusados");

  await digitar(tela, "CPFFUNC", "52998224725");
  await digitar(tela, "ENDERELETR", "maria@exemplo.com.br");
  // Both corrected fields' checks answered before the save (a pending one holds it).
  for (const [campo, nome] of [["CPFFUNC", "CPF"], ["ENDERELETR", "e-mail"]])
    await ate(async () => (await tela.locator(`.campo[data-field=${campo}] .erro-campo`).textContent()) === "",
      () => `o erro do ${nome} ficou depois de corrigido`);
  await tela.locator(".barra button:text-is('Gravar')").click();
  await ate(async () => (await resumo.count()) > 2,
    async () => "a gravação recusada não listou os campos: " + (await tela.locator(".erro").first().textContent()));
  const mensagens = await resumo.allTextContents();
  if (!mensagens.every((m) => /é obrigatório/.test(m)))
    throw new Error("o resumo traz outras mensagens: " + mensagens.join("; "));
  await tela.locator(".campo.com-erro .erro-campo", { hasText: "é obrigatório" }).nth(2).waitFor({ state: "attached" });
  await foto(pagina, "obrigatorios-de-uma-vez");
  await tela.locator(".barra button:text-is('Cancelar')").click();
}

await rodarNoNavegador(o, host, capturas, chromium, async (pagina, servidor) => {
  const endereco = servidor.endereco;
  await entrar(pagina, endereco, "admin", host.senha);
  await selecionarAbril(pagina, (nome) => foto(pagina, nome));
  await testarHorasExtras(pagina, endereco);
  await testarHorasNosFixos(pagina, endereco);
  await testarRescisaoComNomes(pagina, endereco);
  await testarBuscas(pagina, endereco);
  await testarChecagensDeUmaVez(pagina, endereco);
}, () => {
  // The command line shows the hours and names the web client shows.
  const entradas = tavirel(["show", "TnRuvDMEventoVariavel", "--company", "1", "--period", "2"]);
  if (!/\b10:00\b/.test(entradas)) throw new Error("show não mostra as horas como 10:00:\n" + entradas);
  const rescisoes = tavirel(["show", "TnRuvDMRescisao", "--company", "1"]);
  if (!/NOMEFUNC/.test(rescisoes) || !/DESCRCAUSA/.test(rescisoes))
    throw new Error("show não mostra os nomes do contrato e da causa:\n" + rescisoes);
});
