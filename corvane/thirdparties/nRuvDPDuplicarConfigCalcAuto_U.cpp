/*
 * Takes the values of a parameter panel, checks them, writes one new main row and then copies the
 * source's settings tables under the new code. Each override calls its base first and adds its own
 * part. The main row mixes typed values with company, group and payment day read from the source,
 * while the settings rows are copied column by column with only the code changed. The parameter
 * name constants tie the steps together, since each value is declared, checked and read by the
 * same name.
 */
#include "nRuvDPDuplicarConfigCalcAuto_U.h"

#include <array>
#include <string>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCfgCalcAutoInicial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDuplicarConfigCalcAuto{.categoria = menu::kCadastros,
                                                     .caption = "Duplicar Configuração",
                                                     .direito = TnDireitoClasse::NaoControlado,
                                                     .criarMenu = false};

constexpr const char* kCodigo = "pCodigoConfig";
constexpr const char* kOrigem = "pCodigoOrigem";
constexpr const char* kDescricao = "pDescricaoConfig";
constexpr const char* kGrupo = "pCodigoGrupoProc";
constexpr const char* kPasta = "pPastaArquivos";
constexpr const char* kPerfil = "pPerfilCalculo";
constexpr const char* kPassos = "pPassosExecucao";

// The rows of a configuration besides its own: the settings of each step and
// the report settings of each step. Only the code is a value in their statements.
constexpr std::array<std::string_view, 15> kTabelasDaConfig = {
    "CFGCALCAUTOCALCULO",      "CFGCALCAUTOGPS",          "CFGCALCAUTOGUIASFEDERAIS",   "CFGCALCAUTOSINDICAL",
    "CFGCALCAUTOSEFIP",        "CFGCALCAUTOGERCONTABEIS", "CFGCALCAUTOHOLERITE",        "CFGCALCAUTOEXPORTSAL",
    "CFGCALCAUTORRCALCULO",    "CFGCALCAUTORRGPS",        "CFGCALCAUTORRGUIASFEDERAIS", "CFGCALCAUTORRSINDICAL",
    "CFGCALCAUTORRSEFIP",      "CFGCALCAUTORRGERCONTABEIS", "CFGCALCAUTORRHOLERITE"};

// Inserts the source's row of the table under the new code, every column bound.
void CopiarLinhaConfigCalcAuto(std::string_view tabela, std::int64_t origem, std::int64_t codigo) {
  // Reading every column lets a column added to a settings table be copied without a change here.
  // A table name cannot be bound as a parameter, so it is joined into the text; the names passed
  // come from the constant list above.
  auto fonte = ExecutarSQL("SELECT * FROM " + std::string(tabela) + " WHERE CODIGOCONFIG = :C", {{"C", TnValor(origem)}});
  // A source without settings for a step is normal: the copy then has none for it either.
  if (fonte->IsEmpty()) return;
  std::string colunas;
  std::string marcas;
  TnParametros valores;
  // Columns, markers and values grow in step, and the markers are numbered by position. Copying
  // source 3 to code 8 from a table with CODIGOCONFIG and one more column X gives (CODIGOCONFIG,
  // X) VALUES (:P0, :P1), with P0 = 8 and P1 the source's X.
  for (int i = 0; i < fonte->FieldCount(); ++i) {
    const TnField& campo = fonte->Fields(i);
    if (!colunas.empty()) {
      colunas += ", ";
      marcas += ", ";
    }
    colunas += campo.Nome();
    marcas += ":P" + std::to_string(i);
    valores.Adicionar("P" + std::to_string(i), IguaisSemCaixa(campo.Nome(), "CODIGOCONFIG") ? TnValor(codigo) : campo.Valor());
  }
  ExecutarSQLDireto("INSERT INTO " + std::string(tabela) + " (" + colunas + ") VALUES (" + marcas + ")", valores);
}

}  // namespace

void TnruvDPDuplicarConfigCalcAuto::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem(kCodigo, "Código", {TnTipoCampo::Integer, 0}).SetRequired(true);
  p.AddItem(kOrigem, "Configuração de Origem", {TnTipoCampo::Integer, 0}).SetRequired(true);
  p.AddItem(kDescricao, "Descrição", {TnTipoCampo::String, 100}).SetRequired(true);
  // The only parameter that may stay empty; without it, Executar falls back on the source's
  // company or group.
  p.AddItem(kGrupo, "Grupo de Processamento", {TnTipoCampo::Integer, 0});
  p.AddItem(kPasta, "Salvar Em", {TnTipoCampo::String, 100}).SetRequired(true);
  p.AddItem(kPerfil, "Perfil Cálculo", {TnTipoCampo::Integer, 0}).SetRequired(true);
  p.AddItem(kPassos, "Etapas", {TnTipoCampo::String, 200}).SetRequired(true);
}

// The checks run in this order and the first failure ends them, tied to the field it concerns.
// Nothing has been written yet at this point.
void TnruvDPDuplicarConfigCalcAuto::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  const std::string codigo = GetControlValues(kCodigo);
  if (PegarTemRegistro("CFGCALCAUTOINICIAL", "CODIGOCONFIG", "CODIGOCONFIG = :C",
                       {{"C", TnValor(static_cast<std::int64_t>(Param(kCodigo).AsInteger()))}}))
    throw EnField(kCodigo, kMsgCodigoConfigExistente);
  // Together with the check above, this also rules out a source equal to the new code: if that
  // code exists the first check refuses it, and if it does not, this one does.
  if (!PegarTemRegistro("CFGCALCAUTOINICIAL", "CODIGOCONFIG", "CODIGOCONFIG = :C",
                        {{"C", TnValor(static_cast<std::int64_t>(Param(kOrigem).AsInteger()))}}))
    throw EnField(kOrigem, kMsgConfigOrigemInexistente);
  if (DescricaoConfigCalcAutoEmUso(GetControlValues(kDescricao), codigo))
    throw EnField(kDescricao, kMsgDescricaoConfigExistente);
  // The helper answers with the reason for refusal; an empty text means the folder is accepted.
  if (const std::string erro = payroll::ErroPastaArquivosCalcAuto(GetControlValues(kPasta)); !erro.empty())
    throw EnField(kPasta, erro);
  // The step name is searched for as a piece of the list's text, so its place in the list does not
  // matter, but its case does.
  if (GetControlValues(kPerfil) == "1" && GetControlValues(kPassos).find("SINDICAL") != std::string::npos)
    throw EnField(kPassos, kMsgSindicalProLabore);
}

// Transaction 1 is the copy's: a failure leaves no part of it.
void TnruvDPDuplicarConfigCalcAuto::Executar() {
  TnDMPowerParam::Executar();
  const std::int64_t codigo = Param(kCodigo).AsInteger();
  const std::int64_t origem = Param(kOrigem).AsInteger();
  const std::string grupo = GetControlValues(kGrupo);
  // An empty field and a typed 0 both count as no group.
  const bool comGrupo = !grupo.empty() && grupo != "0";
  // With a group given, the source's company is not even read and stays null; without one, company
  // and group both come from the source, and the choice between them is made when E and G are
  // bound.
  const TnValor empresa = comGrupo ? TnValor()
                                   : PegarValorCampo("CFGCALCAUTOINICIAL", "CODIGOEMPRESACFG", "CODIGOCONFIG = :C",
                                                     {{"C", TnValor(origem)}});
  const TnValor grupoOrigem = comGrupo ? TnValor(static_cast<std::int64_t>(Param(kGrupo).AsInteger()))
                                       : PegarValorCampo("CFGCALCAUTOINICIAL", "CODIGOGRUPOPROC", "CODIGOCONFIG = :C",
                                                         {{"C", TnValor(origem)}});
  const TnValor diaPagamento =
      PegarValorCampo("CFGCALCAUTOINICIAL", "DIAPAGAMENTO", "CODIGOCONFIG = :C", {{"C", TnValor(origem)}});
  // A copy names the company or the group, never both.
  TnParametros valores{{"C", TnValor(codigo)},
                       {"D", TnValor(GetControlValues(kDescricao))},
                       {"P", TnValor(GetControlValues(kPasta))},
                       {"F", TnValor(static_cast<std::int64_t>(Param(kPerfil).AsInteger()))},
                       {"S", TnValor(GetControlValues(kPassos))}};
  // These three values can be null, so each is bound with its type stated.
  valores.Tipado("E", comGrupo ? TnValor() : empresa, TnTipoCampo::SmallInt);
  // With group 5 given, E is null and G is 5. Without a group, a source of company 12 gives E = 12
  // and G null, even if the source also holds a group. A source with no company and group 4 gives
  // E null and G = 4.
  valores.Tipado("G", comGrupo || empresa.EhNulo() ? grupoOrigem : TnValor(), TnTipoCampo::SmallInt);
  valores.Tipado("A", diaPagamento, TnTipoCampo::Integer);
  ExecutarSQLDireto(
      "INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG, CODIGOEMPRESACFG, CODIGOGRUPOPROC, "
      "PASTAARQUIVOS, PERFILCALCULO, PASSOSEXECUCAO, DIAPAGAMENTO) VALUES (:C, :D, :E, :G, :P, :F, :S, :A)",
      valores);
  // An exception from one table leaves the loop and Executar, so the tables after it are not
  // attempted.
  for (std::string_view tabela : kTabelasDaConfig) CopiarLinhaConfigCalcAuto(tabela, origem, codigo);
}

// The open pages are refreshed here and not in Executar, so they read the new rows once the
// transaction has ended.
void TnruvDPDuplicarConfigCalcAuto::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  AtualizarPaginasCalcAuto();
  MsgTree(TnTipoMensagem::Informacao, kMsgConfigDuplicada);
}

}  // namespace corvane

namespace nRuvDPDuplicarConfigCalcAuto_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPDuplicarConfigCalcAuto>(
                                           corvane::kFatosDuplicarConfigCalcAuto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDuplicarConfigCalcAuto_U
