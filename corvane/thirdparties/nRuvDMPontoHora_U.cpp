/*
 * Keeps the time-clock periods of a contract in PONTOHORA, as master of a detail module linked by
 * company, contract and both dates. On saving, ValidarDado fills a missing number of pairs, then
 * tests the date order, the overlap with stored periods and the dismissal date, stopping at the
 * first error. Once a new period has been written, its key is used to offer the automatic filling
 * if the user can be asked. A changed number of pairs is passed on to the detail.
 */
#include "nRuvDMPontoHora_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/thirdparties/nRuvDMControlePontoDet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLPontoHora =
    "SELECT T.* FROM PONTOHORA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL";
constexpr TnFatosClasse kFatosPontoHora{.categoria = menu::kDigitacaoPonto,
                                        .caption = "Horários do Ponto",
                                        .ordem = 20,
                                        .tabela = "PONTOHORA",
                                        .sql = kSQLPontoHora,
                                        .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosConsultaPontoHora =
    ConsultaDe(kFatosPontoHora, {.categoria = menu::kConsultaHorarios,
                                 .caption = "Horários do Ponto",
                                 .ordem = 10,
                                 .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMPontoHora::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // One list serves as both key arguments of the link, so master and detail must carry these
  // columns under the same names.
  constexpr const char* kChave = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAFINAL";
  AddInfoDetalhe({"TnRuvDMControlePontoDet", kChave, kChave, "", "Horários do Ponto Detalhe"});
  // The desktop's shortcut back to the contract field; the web client and
  // the command line reach the field by name.
  if (!EhHttp() && !EhHttpExe())
    CriarToolButton(ActionsDataSet(), kNomeBotaoFocoContrato, kNomeBotaoFocoContrato,
                    {.shortCut = "ALT+1", .oculto = true});
}

void TnRuvDMPontoHora::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!nClientDataSet().EmEdicao()) return;
  TnClientDataSet& ds = nClientDataSet();
  // Set at each call while editing, even over a value already there, whereas the number of pairs
  // below is filled only when null.
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{2});
  TnField& pares = ds.FieldByName("QUANTIDADEHORARIO");
  if (pares.EhNulo()) pares.DefinirValor(std::int16_t{2});
}

// ---------------------------------------------------------------- automatic filling

void TnRuvDMPontoHora::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukInsert) return;
  // Without someone able to answer, the offer is skipped and the insert stands as it is.
  const ITnInterlocutor* interlocutor = InterlocutorDe(Contexto());
  if (!interlocutor || !interlocutor->PodePerguntar()) return;
  // The key comes from the delta, which describes the record just written, and not from the
  // dataset's current row.
  OferecerPreenchimentoPonto(PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(),
                             PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(),
                             PegarValorDelta(delta, "DATAINICIAL").ComoData(),
                             PegarValorDelta(delta, "DATAFINAL").ComoData());
}

void TnRuvDMPontoHora::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() != "QUANTIDADEHORARIO") return;
  // The cast gives null for a detail of another class, which is passed over.
  for (TnDMClientDataSet* detalhe : Detalhes())
    if (auto* dias = dynamic_cast<TnRuvDMControlePontoDet*>(detalhe)) dias->HabilitarPares();
}

// ---------------------------------------------------------------- checks

void TnRuvDMPontoHora::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  // A period saved without a number of pairs has two.
  if (ds.FieldByName("QUANTIDADEHORARIO").EhNulo()) ds.FieldByName("QUANTIDADEHORARIO").DefinirValor(std::int16_t{2});
  // The inherited checks run after the default is set, so they see a filled number of pairs.
  TnDMClientDataSet::ValidarDado();
  // This must come first: the overlap condition and the dismissal test both rely on the initial
  // date not being after the final one.
  ChecarOrdemDatas();
  ChecarSobreposicao();
  ChecarDemissao();
}

void TnRuvDMPontoHora::ChecarOrdemDatas() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("DATAINICIAL").ComoData() > ds.FieldByName("DATAFINAL").ComoData())
    throw EnField("DATAINICIAL", kMsgPontoDataFinalMenor);
}

// Two periods of a contract meet when each starts no later than the other
// ends; the row being edited is not its own rival (its key is fixed once
// saved, so its stored dates are the ones it holds).
void TnRuvDMPontoHora::ChecarSobreposicao() {
  const TnClientDataSet& ds = nClientDataSet();
  TnParametros valores{{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                       {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                       {"DATAINICIAL", ds.FieldByName("DATAINICIAL").Valor()},
                       {"DATAFINAL", ds.FieldByName("DATAFINAL").Valor()}};
  // Both ends are inclusive. Against a stored 01/03 to 31/03, a period from 31/03 to 15/04 is
  // found, since 31/03 >= 31/03; one starting on 01/04 is not.
  std::string condicao =
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND DATAINICIAL <= :DATAFINAL AND DATAFINAL >= :DATAINICIAL";
  // Left out on an insert, where a stored row with the very same dates is a duplicate and has to
  // be found.
  if (ds.State() == TnDataSetState::dsEdit)
    condicao += " AND NOT (DATAINICIAL = :DATAINICIAL AND DATAFINAL = :DATAFINAL)";
  if (PegarTemRegistro("PONTOHORA", "CODIGOFUNCCONTR", condicao, valores))
    throw EnField("DATAINICIAL", kMsgPontoPeriodoExistente);
}

void TnRuvDMPontoHora::ChecarDemissao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor demissao = PegarValorCampo(
      "FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
      {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
       {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()}});
  // A null date sets no limit. With a dismissal on 20/05, a period ending on 20/05 passes and one
  // ending on 21/05 is refused; testing the final date is enough, as the initial one is not later.
  if (!demissao.EhNulo() && demissao.ComoData() < ds.FieldByName("DATAFINAL").ComoData())
    throw EnField("DATAFINAL", kMsgPontoDemissaoAnterior);
}

}  // namespace corvane

namespace nRuvDMPontoHora_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPontoHora>(corvane::kFatosPontoHora),
                                   fw::Classe<corvane::TnRuvDCPontoHora>(corvane::kFatosConsultaPontoHora));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPontoHora_U
