/*
 * Runs the maintenance of the accounting export layouts: field rules, insertion menus for the file
 * name and the six templates, and a sample text kept beside them. A token picked from a menu, or
 * one selected for editing, goes through EscolherToken to the formula dialog, and the composed
 * text is handed back to the editor. The sample is rebuilt from the current record after set-up,
 * on leaving a template field and on moving to another record. The file format drives one more
 * rule, applied by ConfigurarCampo, that opens or closes the separate header option.
 */
#include "nRuvDMLayoutArqContabilizacao_U.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFormulasLayoutContabil_U.h"
#include "nPreviaLayoutContabil_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The query lists only codes above 0, the same bound ValidarDado sets, so a record that passes
// validation is also one the query can show.
constexpr TnFatosClasse kFatosLayoutArqContabilizacao{
    .categoria = menu::kConfiguracoes,
    .caption = "Layout Arquivo Contabilização",
    .ordem = 110,
    .tabela = "LAYOUTARQCONTABILIZACAO",
    .sql = "SELECT T.* FROM LAYOUTARQCONTABILIZACAO T WHERE T.CODIGOLAYOUTCONTABILIZACAO > 0 "
           "ORDER BY T.CODIGOLAYOUTCONTABILIZACAO"};

// The position counts, not the column's name: entry i is section i + 1 of TnRegistroLayoutContabil
// and goes with caption i of the next table. LAYOUTTRAILLER, at index 2, is thus the accounting
// detail. Reordering one table alone would put templates under the wrong captions.
constexpr std::array<const char*, 6> kCamposModelo = {"LAYOUTCABECALHO",         "LAYOUTCABECALHOGERENCIAL",
                                                      "LAYOUTTRAILLER",          "LAYOUTTRAILLERGERENCIAL",
                                                      "LAYOUTRODAPEGERENCIAL",   "LAYOUTRODAPE"};
constexpr std::array<const char*, 6> kLegendasModelo = {"Cabeçalho Arquivo",        "Cabeçalho Gerencial",
                                                        "Detalhe Contas Contábeis", "Detalhe Contas Gerenciais",
                                                        "Rodapé Contas Gerenciais", "Rodapé Contas Contábeis"};

// The placeholders a file name may hold, with what each stands for.
constexpr std::pair<const char*, const char*> kMarcadoresNomeArquivo[] = {
    {"[CodigoEmpresa]", "Código da empresa"},        {"[NomeEmpresa]", "Nome da empresa"},
    {"[CodigoEstab]", "Código do estabelecimento"}, {"[NomeEstab]", "Nome do estabelecimento"},
    {"[AnoMes]", "Ano e mês"},                       {"[Compet]", "Competência do arquivo"}};

// Has to name the column at index 2 above, as the refusal of the managerial tokens is tied to this
// name.
constexpr const char* kCampoDetalheContabil = "LAYOUTTRAILLER";

// The menu's groups with their tokens (each item inserts its token's name;
// a click opens the formula dialog instead).
std::vector<TnGrupoInsercao> GruposFormulas() {
  std::vector<TnGrupoInsercao> grupos;
  for (const TDadosMenuPai& pai : GruposFormulaLayout()) {
    TnGrupoInsercao grupo{.legenda = pai.ACaption, .dica = pai.AHint, .itens = {}};
    // Tokens are matched to their group by name and keep their table order; one whose group name
    // is not among the groups would appear nowhere in the menu.
    for (const TDadosMenuFilho& filho : TokensFormulaLayout())
      if (filho.ANamePai == pai.AName) grupo.itens.push_back({filho.AName, filho.ACaption, filho.AHint, filho.AName});
    grupos.push_back(std::move(grupo));
  }
  return grupos;
}

// A token chosen in a template editor: the managerial tokens are refused in
// the accounting detail; a selection holding one token edits it.
std::optional<std::string> EscolherToken(const std::string& campo, const TDadosMenuFilho& token,
                                         std::string_view selecao) {
  // Checked before the dialog opens, so the user is not asked for values that would then be
  // refused. Edits pass here too, so a managerial token pasted into this template can't be edited
  // there.
  if (campo == kCampoDetalheContabil && token.ANamePai == kGrupoContasGerenciais)
    throw EnField(campo, kMsgRegraGerencialNoDetalheContabil);
  const bool alterando = !ApararEspacos(selecao).empty();
  // Stays empty unless the selection is a token of the same name. With "[Conta;1;5]" selected and
  // ContaDebito chosen, the dialog opens with blank parameters instead of taking over values meant
  // for another token.
  std::vector<std::string> partes;
  if (alterando)
    if (auto p = PartesTokenSelecionado(selecao); p && IguaisSemCaixa((*p)[0], token.AName)) partes = std::move(*p);
  return ComporTokenLayout(token, alterando, partes);
}

bool EhModelo(const std::string& nome) {
  for (const char* c : kCamposModelo)
    if (nome == c) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------- field rules

void TnruvDMLayoutArqContabilizacao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The placeholders need no formatting values, so this menu has no compor callback, and each item
  // carries its placeholder as name, caption and inserted text.
  OferecerMenuInsercao(*this, {.nome = "NomeArquivo",
                               .campo = "NOMEARQ",
                               .legenda = "Nome Arquivo",
                               .legendaDialogo = "Configuração Nome Arquivo",
                               .colunasDialogo = {"Campo", "Descrição"},
                               .grupos = [] {
                                 TnGrupoInsercao grupo{.legenda = "Nome Arquivo", .dica = {}, .itens = {}};
                                 for (const auto& [marcador, dica] : kMarcadoresNomeArquivo)
                                   grupo.itens.push_back({marcador, marcador, dica, marcador});
                                 return std::vector<TnGrupoInsercao>{grupo};
                               }});
  for (const char* campo : kCamposModelo) {
    // The callbacks below run after this loop has ended, so they capture the name by value; a
    // reference to this local would be left dangling.
    const std::string nome = campo;
    OferecerMenuInsercao(
        *this, {.nome = std::string("Formulas") + campo,
                .campo = campo,
                .legenda = "Fórmulas",
                .dica = "Listagem das fórmulas",
                .atalho = "Ctrl+F",
                .grupos = GruposFormulas,
                .compor = [nome](const TnItemInsercao& item, std::string_view selecao) -> std::optional<std::string> {
                  const TDadosMenuFilho* token = TokenFormulaLayout(item.nome);
                  if (!token) return std::nullopt;
                  return EscolherToken(nome, *token, selecao);
                },
                .editarSelecao = [nome](std::string_view selecao) -> std::optional<std::string> {
                  // The token is found by the name in the selection itself, not by a menu item. As
                  // that same name reaches EscolherToken, the comparison there succeeds and the
                  // old values fill the dialog. Anything but a single known token answers nullopt.
                  const auto partes = PartesTokenSelecionado(selecao);
                  if (!partes) return std::nullopt;
                  const TDadosMenuFilho* token = TokenFormulaLayout((*partes)[0]);
                  if (!token) return std::nullopt;
                  return EscolherToken(nome, *token, selecao);
                }});
  }
  AtualizarExemplo();
}

// The separate header only for the formats other than 0 and 1.
void TnruvDMLayoutArqContabilizacao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null field means that no single field is singled out, so the rule is applied then as well as
  // for the format itself.
  if (campo != nullptr && campo->Nome() != "FORMATOARQUIVO") return;
  auto& ds = nClientDataSet();
  const TnField& formato = ds.FieldByName("FORMATOARQUIVO");
  // A null or empty format counts like 0 and 1, so the option stays closed until another format is
  // chosen.
  const bool separado = !formato.EhNulo() && !formato.ComoString().empty() && formato.ComoString() != "0" &&
                        formato.ComoString() != "1";
  EdEnabledField("GERARCABSEPARADOLANC", separado);
  EdRequiredField("GERARCABSEPARADOLANC", separado);
  TnField& gerar = ds.FieldByName("GERARCABSEPARADOLANC");
  // Written only while the record is being edited and only when the value differs, so just showing
  // a record does not alter it.
  if (!separado && ds.EmEdicao() && gerar.ComoString() != "0") gerar.DefinirValor(TnValor(std::string("0")));
}

void TnruvDMLayoutArqContabilizacao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  auto& ds = nClientDataSet();
  TnField& contas = ds.FieldByName("QTDECONTASLINHA");
  // Only a missing value is replaced, so a number the user has entered, even 0, is kept.
  if (ds.EmEdicao() && (contas.EhNulo() || contas.ComoString().empty()))
    contas.DefinirValor(TnValor(std::string("3")));
}

void TnruvDMLayoutArqContabilizacao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOLAYOUTCONTABILIZACAO");
  // The null test comes first, so the number is read only from a field that has one.
  if (codigo.EhNulo() || codigo.ComoInteger() <= 0) throw EnField("CODIGOLAYOUTCONTABILIZACAO", kMsgCodigoLayoutInvalido);
}

void TnruvDMLayoutArqContabilizacao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // ConfigurarCampo reacts to no other single field, so other changes are not passed on from here.
  if (campo.Nome() == "FORMATOARQUIVO") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- preview

void TnruvDMLayoutArqContabilizacao::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  // The sample follows a template when the user leaves it, not at each key, so a half-typed token
  // is not rendered in between.
  if (EhModelo(campo.Nome())) AtualizarExemplo();
}

void TnruvDMLayoutArqContabilizacao::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AtualizarExemplo();
}

std::string TnruvDMLayoutArqContabilizacao::TextoExemplo() const {
  const auto& ds = nClientDataSet();
  // An empty table has no record to read. While a first record is being typed the count may still
  // be 0, and the edit state lets it through.
  if (ds.RecordCount() == 0 && !ds.EmEdicao()) return {};
  std::array<std::string, 6> legendas, modelos;
  for (std::size_t i = 0; i < 6; ++i) {
    legendas[i] = kLegendasModelo[i];
    const TnField& f = ds.FieldByName(kCamposModelo[i]);
    // A null template becomes an empty text, and MontarPrevia leaves its section out, caption
    // included.
    modelos[i] = f.EhNulo() ? std::string() : f.ComoString();
  }
  const TnField& tipo = ds.FieldByName("TIPOARQ");
  const TnField& delimitador = ds.FieldByName("CARACTERDELIMITATOR");
  // A record with no file type yet is shown as fixed-width (1), and a null delimiter means none.
  return TextoPrevia(MontarPrevia(legendas, modelos, tipo.EhNulo() ? 1 : static_cast<int>(tipo.ComoInteger()),
                                  delimitador.EhNulo() ? std::string() : delimitador.ComoString()));
}

void TnruvDMLayoutArqContabilizacao::AtualizarExemplo() {
  DefinirTextoStatus(*this, "Exemplo", "LAYOUTRODAPE", TextoExemplo());
}

}  // namespace corvane

namespace nRuvDMLayoutArqContabilizacao_U {
namespace {
using namespace corvane;
// Built while the program's static objects are initialised; the class facts are constexpr and
// therefore already have their values by then.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<TnruvDMLayoutArqContabilizacao>(kFatosLayoutArqContabilizacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLayoutArqContabilizacao_U
