// The custom contract editor in the web client, on a fresh demo database:
// the demo's "Contrato de Experiência" shows one tab per page; a page opens
// in the rich-text editor with its merge fields; the "Fórmulas" drop-down
// puts a merge field at the editor's caret; the page is saved; "Criar Nova
// Página" adds the third tab. Then the command line shows the stored page. A screenshot of
// each step goes to the artifacts folder.
import { chromium } from "playwright-core";
import { Capturas, HostDeTeste, entrar, opcoes, rodarNoNavegador, selecionarAbril } from "./host-de-teste.mjs";

const o = opcoes(process.argv.slice(2));
const host = new HostDeTeste(o, "tavirel-contracts-", "contratos.fdb");
const capturas = new Capturas(o.artifacts);
const foto = (pagina, nome) => capturas.foto(pagina, nome);

await rodarNoNavegador(o, host, capturas, chromium, async (pagina, servidor) => {
  await entrar(pagina, servidor.endereco, "admin", host.senha);
  await selecionarAbril(pagina);
  await pagina.goto(`${servidor.endereco}#/actTnRuvDMContratoPersonalizado`);
  const tela = pagina.locator("section.cadastro").first();
  await tela.locator("table.grade tbody tr", { hasText: "Contrato de Experiência" }).first().click();
  // One tab per page of the template.
  const abas = tela.locator("[data-detail=TnRuvDMContratoPersonalizadoDet]");
  await abas.filter({ hasText: "Página (2)" }).waitFor();
  if ((await abas.count()) !== 2) throw new Error(`abas: ${await abas.count()}`);
  await foto(pagina, "contrato-paginas");
  await abas.filter({ hasText: "Página (1)" }).locator("button").first().click();
  const pagina1 = tela.locator("[data-detail-name=Pagina_1] section.cadastro").first();
  const editor = pagina1.locator(".editor-rich-text .ql-editor");
  await editor.waitFor();
  await editor.locator("h2", { hasText: "CONTRATO DE EXPERIÊNCIA" }).waitFor();
  await foto(pagina, "contrato-editor");
  // The merge field at the caret: the end of the first heading.
  await pagina1.locator(".barra button:text-is('Alterar'):not([disabled])").click();
  await editor.locator("h2").click();
  await pagina.keyboard.press("End");
  await pagina1.locator(".campo[data-field=DETALHECONTRATOPERSO] button.botao-menu-texto", { hasText: "Fórmulas" }).click();
  const menu = pagina.locator(".menu-texto");
  await menu.locator("li[data-group='Empresa\\\\Razão Social']").click();
  await menu.locator("li[data-item=RuvEmp123]").click();
  await editor.locator("h2", { hasText: "CONTRATO DE EXPERIÊNCIA@var(RuvEmp;123)" }).waitFor();
  await foto(pagina, "contrato-formula");
  await pagina1.locator(".barra button:text-is('Gravar')").click();
  await pagina1.locator(".barra button:text-is('Alterar'):not([disabled])").waitFor();
  // A new page's tab.
  await tela.locator(".barra button:text-is('Criar Nova Página')").click();
  await abas.filter({ hasText: "Página (3)" }).waitFor();
  await foto(pagina, "contrato-nova-pagina");
}, async () => {
  const mostrado = host.tavirel(["show", "TnRuvDMContratoPersonalizadoDet", "--where", "CODIGOCONTRATOPERSO = 1 and SEQ = 1",
    "--format", "json"]);
  if (!mostrado.includes("@var(RuvEmp;123)")) throw new Error("a página gravada: " + mostrado);
});
