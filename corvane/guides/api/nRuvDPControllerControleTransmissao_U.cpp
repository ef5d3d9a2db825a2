/*
 * Loads the guide list for the guide strategies, from hidden parameters to a filled in-memory
 * dataset. The parameter texts become an SQL filter, the list statement runs with it, and each
 * resulting row is converted field by field into the target dataset, which is either the loader's
 * own or one the caller set beforehand. The inscription to log in with is settled once for each
 * run of rows of one company and decides whether those rows are kept at all. The field table below
 * defines the dataset's layout, while the filling goes by field name, so a caller's dataset may
 * hold additional fields.
 */
#include "nRuvDPControllerControleTransmissao_U.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosControllerControleTransmissao{.caption = kCaptionControllerControleTransmissao,
                                                            .direito = TnDireitoClasse::NaoControlado};

// Name and type of one column of the list dataset.
struct TnCampoListaGuia {
  const char* nome;
  TnDefTipo tipo;
};

// The order here is the order of the dataset's fields, and the tests check some positions, such as
// 2 for Compet and 32 for TIPOINSCR. A new entry also needs a column of the same name in the list
// statement, or a branch in Executar, otherwise it stays null.
const std::vector<TnCampoListaGuia>& CamposListaGuia() {
  static const std::vector<TnCampoListaGuia> campos{
      {"CODIGOEMPRESA", {TnTipoCampo::Integer}},
      {"NOMEESTAB", {TnTipoCampo::String, 100}},
      {"Compet", {TnTipoCampo::String, 10}},
      {"TIPOGUIA", {TnTipoCampo::Integer}},
      {"TIPOAPURACAO", {TnTipoCampo::Integer}},
      {"PROCESSAREINF", {TnTipoCampo::String, 3}},
      {"DIAINICIOCONSULTA", {TnTipoCampo::String, 10}},
      {"STATUS", {TnTipoCampo::Integer}},
      {"DATAHORAOBSERVACAO", {TnTipoCampo::TimeStamp}},
      {"OBSERVACAO", {TnTipoCampo::String, 500}},
      {"VALORGUIA", {TnTipoCampo::FMTBCD, 0, 18, 2}},
      {"VALORAPURACAOTAVIREL", {TnTipoCampo::FMTBCD, 0, 16, 2}},
      {"DIFERENCAAPURACAO", {TnTipoCampo::FMTBCD, 0, 16, 2}},
      {"ENVIOU1299", {TnTipoCampo::String, 3}},
      {"ENVIOU2099", {TnTipoCampo::String, 12}},
      {"ENVIOU4099", {TnTipoCampo::String, 12}},
      {"TRANSDCTFWEB", {TnTipoCampo::String, 5}},
      {"ARREDONDAMENTO", {TnTipoCampo::FMTBCD, 0, 16, 2}},
      {"ENVIOAUTOVANTA", {TnTipoCampo::String, 1}},
      {"TIPOENVIOVANTA", {TnTipoCampo::String, 50}},
      {"CODIGOCONFIGORIGEM", {TnTipoCampo::Integer}},
      {"CODIGOAPI", {TnTipoCampo::Integer}},
      {"TIPOENVIOAPI", {TnTipoCampo::Integer}},
      {"PROCURADORPESSOAJURIDICA", {TnTipoCampo::String, 18}},
      {"INSCRICAOFEDERALCERTIFICADO", {TnTipoCampo::String, 18}},
      {"DESCRICAOFUNCRESCISORIO", {TnTipoCampo::String, 500}},
      {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}},
      {"SEQRESCISAO", {TnTipoCampo::Integer}},
      {"CPFFUNC", {TnTipoCampo::String, 20}},
      {"COMPETENCIACOMPLETA", {TnTipoCampo::Date}},
      {"ETAPAENVIO", {TnTipoCampo::Integer}},
      {"CODIGOAPICONSULTA", {TnTipoCampo::Integer}},
      {"TIPOINSCR", {TnTipoCampo::Integer}},
  };
  return campos;
}

// Stores absent text as null and not as an empty string, so readers of the dataset can test it
// with EhNulo.
TnValor TextoOuNuloListaGuia(std::string texto) { return texto.empty() ? TnValor() : TnValor(std::move(texto)); }

// The date the row may be sent from: the configuration's day of the month
// after the competence, as "yyyy-mm-dd" (it compares with today's date
// literal in the send filters); none without a day.
TnValor InicioConsultaListaGuia(const TnClientDataSet& linha) {
  const TnField& dia = linha.FieldByName("DIAINICIOCONSULTA");
  if (dia.EhNulo() || dia.ComoInteger() < 1) return TnValor();
  // The day is capped at the length of the following month. Competence 02/2025 with day 5 gives
  // 2025-03-05; competence 03/2025 with day 31 gives 2025-04-30, since April has 30 days. One is
  // subtracted because the count starts from the first of the month.
  const TnData mes = linha.FieldByName("COMPET").Valor().ComoData().InicioDoMes().SomarMeses(1);
  return TnValor(mes.SomarDias(std::min(dia.ComoInteger(), mes.FimDoMes().Dia()) - 1).ParaTextoISO());
}

// The value of a list field from the statement's row: the competence as
// "MM/YYYY" and the day of consultation as a date text; the rest as it comes.
TnValor ValorCampoListaGuia(const TnClientDataSet& linha, const std::string& campo) {
  // The names are compared in capitals, so the caller must pass them that way; Executar converts
  // them first.
  if (campo == "COMPET") return TnValor(linha.FieldByName("COMPET").Valor().ComoData().ParaTextoMesAno());
  if (campo == "DIAINICIOCONSULTA") return InicioConsultaListaGuia(linha);
  // A field that the statement doesn't return becomes null and raises no error, which lets a
  // caller's dataset have columns of its own.
  const TnField* f = linha.FindField(campo);
  if (!f || f->EhNulo()) return TnValor();
  return f->Valor();
}

std::string DescricaoRescisorioGuia(const TnClientDataSet& linha) {
  const int contrato =
      linha.FieldByName("CODIGOFUNCCONTR").EhNulo() ? 0 : linha.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  // Without a contract the row is no termination; the empty text returned here ends up as null in
  // the list. Contract 25 with sequence 2 of company 1 gives the lines for 1, 25 and 2.
  if (contrato < 1) return {};
  return "Empresa: " + linha.FieldByName("CODIGOEMPRESA").ComoString() +
         "\r\nContrato do Empregado: " + std::to_string(contrato) +
         "\r\nSequência Rescisão: " + linha.FieldByName("SEQRESCISAO").ComoString();
}

}  // namespace

std::unique_ptr<TnClientDataSet> CriarDataSetListaGuia() {
  auto ds = std::make_unique<TnClientDataSet>();
  // The fields are all added before CreateDataSet, which opens the dataset with the layout it has
  // at that moment.
  for (const TnCampoListaGuia& c : CamposListaGuia()) ds->AdicionarCampo(c.nome, c.tipo);
  ds->CreateDataSet();
  return ds;
}

// Each condition brings its own leading AND, so the result can only follow an existing WHERE
// condition, and empty parameters add nothing. The conditions name the alias L, which the list
// statement must give to the guide table.
std::string FiltroListaGuia(std::string_view competInicial, std::string_view competFinal, std::string_view empresas,
                            std::string_view configuracoes, std::string_view status) {
  auto data = [](std::string_view t) {
    // Text that can't be read as a date becomes a null bound, the same as a bound left empty.
    const auto d = TnData::Ler(ApararEspacos(t));
    return d ? TnValor(*d) : TnValor();
  };
  std::string filtro = FiltroEntre("L.COMPET", data(competInicial), data(competFinal));
  filtro += FilterInterval("L.CODIGOEMPRESA", empresas);
  filtro += FilterInterval("L.CODIGOCONFIGORIGEM", configuracoes);
  const std::string texto(ApararEspacos(status));
  // An empty status means all of them, so it is handled before the conversion to a number: going
  // through InteiroDeTextoOuZero it would become 0, which is a status of its own.
  const TnStatusGuiaAutomatizada s = texto.empty()
                                         ? TnStatusGuiaAutomatizada::sTodos
                                         : TnStatusGuiaAutomatizadaEnum::ValueToEnum(InteiroDeTextoOuZero(texto));
  if (s == TnStatusGuiaAutomatizada::sTodos) return filtro;
  // Asking for 3 gives IN(3, 4), so guides finished with intervention are included. Asking for 4
  // falls through to the last line and gives only those.
  if (s == TnStatusGuiaAutomatizada::sConcluido)
    return filtro + "  AND L.STATUS IN(" +
           std::to_string(TnStatusGuiaAutomatizadaEnum::EnumToValue(TnStatusGuiaAutomatizada::sConcluido)) + ", " +
           std::to_string(TnStatusGuiaAutomatizadaEnum::EnumToValue(TnStatusGuiaAutomatizada::sConcluidoIntervencao)) +
           ")";
  return filtro + FilterInterval("L.STATUS", std::to_string(TnStatusGuiaAutomatizadaEnum::EnumToValue(s)));
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPControllerControleTransmissao::DataModuleCreate() {
  // From here on nClientDataSet() has a dataset to return even when no caller has set one.
  FDataSet = CriarDataSetListaGuia();
  TnDMPowerParam::DataModuleCreate();
}

void TnRuvDPControllerControleTransmissao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  // The parameter names are the keys Executar passes to GetControlValues and callers pass to
  // SetControlValues, so a rename has to be made in all these places. Company and configuration
  // are text of up to 250 characters, not integers, because they hold interval lists such as
  // "1-3;7".
  p.AddSeparador(kPainelControleTransmissaoGuias);
  p.AddItem("pStatus", "Status", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("pCodigoConfigOrigem", "Configuração", "CODIGOCONFIGGUIAAUTOMATIZADA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("pCompetInicial", "Competência Inicial", "DICDATA").SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("pCompetFinal", "Competência Final", "DICDATA").SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("CodigoFuncContr", "Contrato", "CODIGOFUNCCONTR").SetControle(TnControleParam::Oculto);
}

// ---------------------------------------------------------------- run

std::string TnRuvDPControllerControleTransmissao::InscricaoDaEmpresa(const TnClientDataSet& linha) {
  // Any value other than "1", null included, takes the inscription that came with the row and
  // costs no further query. Both paths return empty text when there is nothing to log in with, and
  // Executar drops the row for it.
  if (ApararEspacos(linha.FieldByName("UTILIZAROUTORGA").ComoString()) != "1")
    return std::string(ApararEspacos(linha.FieldByName("INSCRICAOFEDERALCERTIFICADO").ComoString()));
  ++FConsultasOutorga;
  return InscricaoOutorgaVigente(Contexto().Conexao(), linha.FieldByName("CODIGOEMPRESA").Valor(),
                                 linha.FieldByName("COMPET").Valor().ComoData())
      .value_or(std::string());
}

void TnRuvDPControllerControleTransmissao::Executar() {
  TnDMPowerParam::Executar();
  TnClientDataSet& ds = nClientDataSet();
  // The count covers one run only, so it restarts along with the emptied dataset.
  FConsultasOutorga = 0;
  ds.EmptyDataSet();
  ds.DisableControls();
  // Turns the controls back on when the function is left, also when the query or a conversion
  // throws; without it a screen bound to the dataset would stay disabled.
  struct TnReligar {
    TnClientDataSet& ds;
    ~TnReligar() { ds.EnableControls(); }
  } religar{ds};
  const std::string filtro = FiltroListaGuia(GetControlValues("pCompetInicial"), GetControlValues("pCompetFinal"),
                                             GetControlValues("pCodigoEmpresa"),
                                             GetControlValues("pCodigoConfigOrigem"), GetControlValues("pStatus"));
  auto linhas = Contexto().Conexao().Abrir(TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlListaGuia(filtro));
  // A caller's dataset is filled by field name (a grid's tick column starts unticked).
  const std::vector<TnCampoDef> campos = ds.DefinicoesCampos();
  std::string empresaAnterior;
  bool primeira = true;
  std::string inscricao;
  for (; !linhas->Eof(); linhas->Next()) {
    const std::string empresa = linhas->FieldByName("CODIGOEMPRESA").ComoString();
    // The inscription is kept while the company stays the same, which saves queries because the
    // rows come ordered by company. The flag makes the first row ask even if its company code
    // reads as empty text, which would equal the initial empresaAnterior.
    if (primeira || empresa != empresaAnterior) inscricao = InscricaoDaEmpresa(*linhas);
    primeira = false;
    empresaAnterior = empresa;
    // An empty inscription is remembered like any other, so the company's remaining rows are
    // skipped without asking again.
    if (inscricao.empty()) continue;
    TnValores valores;
    // The values are matched to fields by position when the row is added, so each pass of this
    // loop must push exactly one value, null where there is none.
    for (const TnCampoDef& c : campos) {
      // The dataset spells one field "Compet", and a caller may use other casing, so names are
      // compared in capitals.
      const std::string nome = EmMaiusculas(c.nome);
      if (nome == "SELECIONADO")
        valores.push_back(TnValor(static_cast<std::int16_t>(0)));
      else if (nome == "INSCRICAOFEDERALCERTIFICADO")
        valores.push_back(TnValor(inscricao));
      else if (nome == "DESCRICAOFUNCRESCISORIO")
        valores.push_back(TextoOuNuloListaGuia(DescricaoRescisorioGuia(*linhas)));
      else
        valores.push_back(ValorCampoListaGuia(*linhas, nome));
    }
    ds.AdicionarLinha(valores);
  }
  // Leaves the cursor on the first row, where a caller can start reading straight away.
  ds.First();
}

}  // namespace corvane

namespace nRuvDPControllerControleTransmissao_U {
namespace {
// Registers the class with its facts, so that callers can create it by its name without including
// its header.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPControllerControleTransmissao>(corvane::kFatosControllerControleTransmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPControllerControleTransmissao_U
