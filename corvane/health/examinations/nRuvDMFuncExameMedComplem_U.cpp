/*
 * Keeps the complementary examinations of a medical examination, numbered by SEQEXAME from 1
 * within the company, contract, examination and date. Numbering runs when a row is created and
 * again when one of those four fields changes during an insert, since the key may arrive piece by
 * piece. On saving, the base's validation is followed by checks of the dates, of repetition and of
 * the procedure's validity, each throwing on failure. The unit at the end registers the module,
 * its query version and a cloud method that reads the last number.
 */
#include "nRuvDMFuncExameMedComplem_U.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The number CriarExameComplementarPadrao gives its row, and the one nClientDataSetBeforeDelete
// protects.
constexpr int kSequenciaPadraoComplem = 1;
// Upper limit handed to the search for the next number; it fits the 16-bit field SEQEXAME is
// written as.
constexpr int kSequenciaMaximaComplem = 99;

// Access rights are those of TnRuvDMFuncExameMed, so the rows have no right of their own to grant.
constexpr TnFatosClasse kFatosFuncExameMedComplem{
    .categoria = menu::kHistoricos,
    .caption = "Exames Complementares",
    .ordem = 61,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFuncExameMed",
    .tabela = "FUNCEXAMEMEDCOMPLEM",
    .sql = "SELECT T.* FROM FUNCEXAMEMEDCOMPLEM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEXAMEMED, "
           "T.DATAEXAME, T.SEQEXAME"};
// Starts from the facts above and replaces the ones listed. The order leaves out the examination's
// code, so a contract's rows run by date across its examinations.
constexpr TnFatosClasse kFatosConsultaFuncExameMedComplem = ConsultaDe(
    kFatosFuncExameMedComplem,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Exame Médico do Funcionário Complementar",
     .ordem = 70,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEXAMEMED, T.DATAEXAME, T.SEQEXAME, "
            "T.DATAREALIZACAOEXAME, T.CODIGOPROCEDIMENTOSDIAG, T.ORDEXAME, T.RESULTADOEXAMECOMPLEM, T.OBSEXAMECOMPLEM "
            "FROM FUNCEXAMEMEDCOMPLEM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAEXAME, T.SEQEXAME"});

// The examination's key without SEQEXAME, so it covers all the rows of one examination. The
// parameter names must match those ChaveExameComplem fills in.
constexpr const char* kCondicaoExameComplem =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND CODIGOEXAMEMED = :CODIGOEXAMEMED AND "
    "DATAEXAME = :DATAEXAME";

TnParametros ChaveExameComplem(const TnClientDataSet& ds) {
  return {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
          {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
          {"CODIGOEXAMEMED", ds.FieldByName("CODIGOEXAMEMED").Valor()},
          {"DATAEXAME", ds.FieldByName("DATAEXAME").Valor()}};
}

// An equality with a null parameter matches no row in SQL, so a partial key would look like an
// examination without rows. Callers leave early instead.
bool ChaveExameComplemCompleta(const TnClientDataSet& ds) {
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEXAMEMED", "DATAEXAME"})
    if (ds.FieldByName(c).EhNulo()) return false;
  return true;
}
}  // namespace

// ---------------------------------------------------------------- life cycle

// The cloud build lifts the enabled rule of the result: the member before
// the value expression in the field's expression record.
void TnRuvDMFuncExameMedComplem::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The user can't edit the number, so code has to write it through DefinirValorProtegido.
  GetDefinicao("SEQEXAME").SetPodeAlterarChave(false);
  if (EhCloud()) GetDefinicao("RESULTADOEXAMECOMPLEM").SetExpressao(TnSlotExpressao::Enabled, {});
}

// Numbers the row at once when the base has already filled the examination's key; otherwise
// nothing happens here and nClientDataSetChange does it later.
void TnRuvDMFuncExameMedComplem::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  BuscarProximoSequencial();
}

// A row typed outside its examination is numbered once its examination is known.
void TnRuvDMFuncExameMedComplem::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  const std::string& nome = campo.Nome();
  // Stored rows keep their number, as only an insert is renumbered. SEQEXAME is not among the
  // names tested, so writing it doesn't start the numbering again.
  if (nClientDataSet().State() == TnDataSetState::dsInsert &&
      (nome == "CODIGOEMPRESA" || nome == "CODIGOFUNCCONTR" || nome == "CODIGOEXAMEMED" || nome == "DATAEXAME"))
    BuscarProximoSequencial();
}

void TnRuvDMFuncExameMedComplem::BuscarProximoSequencial() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ChaveExameComplemCompleta(ds)) return;
  // With 1 and 2 stored for the examination, the new row gets 3. The number is looked up, not
  // reserved.
  const std::int64_t proxima = PegarProximoCodigoSomente("FUNCEXAMEMEDCOMPLEM", "SEQEXAME", kCondicaoExameComplem,
                                                         ChaveExameComplem(ds), 1, kSequenciaMaximaComplem);
  DefinirValorProtegido(ds.FieldByName("SEQEXAME"), TnValor(static_cast<std::int16_t>(proxima)));
}

// MAX over no rows gives null, which is returned as 0. For an examination with rows 1 and 2 the
// JSON carries SEQEXAME 2, along with the key it was asked for.
std::string TnRuvDMFuncExameMedComplem::PegarUltimaSequenciaExame(int codigoEmpresa, int codigoFuncContr,
                                                                   int codigoExameMed, TnData dataExame) {
  const TnValor ultima = PegarValorCampo("FUNCEXAMEMEDCOMPLEM", "MAX(SEQEXAME)", kCondicaoExameComplem,
                                         {{"CODIGOEMPRESA", codigoEmpresa},
                                          {"CODIGOFUNCCONTR", codigoFuncContr},
                                          {"CODIGOEXAMEMED", codigoExameMed},
                                          {"DATAEXAME", dataExame}});
  return nlohmann::json{{"CODIGOEMPRESA", codigoEmpresa},
                        {"CODIGOFUNCCONTR", codigoFuncContr},
                        {"CODIGOEXAMEMED", codigoExameMed},
                        {"DATAEXAME", dataExame.ParaTextoBR()},
                        {"SEQEXAME", ultima.EhNulo() ? 0 : ultima.ComoInteger()}}
      .dump();
}

void TnRuvDMFuncExameMedComplem::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncExameMedComplem::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDataDoASO();
  ChecarProcedimentoRepetido();
  ValidarDataProced();
}

void TnRuvDMFuncExameMedComplem::ChecarDataDoASO() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& realizado = ds.FieldByName("DATAREALIZACAOEXAME");
  const TnField& aso = ds.FieldByName("DATAEXAME");
  // The same day is accepted. For a certificate of 10/03/2025, a complementary examination done on
  // 10/03 passes and one done on 11/03 is refused. With either date empty there is no comparison.
  if (!realizado.EhNulo() && !aso.EhNulo() && aso.ComoData() < realizado.ComoData())
    throw std::runtime_error(kMsgDataComplementarPosteriorASO);
}

void TnRuvDMFuncExameMedComplem::ChecarProcedimentoRepetido() {
  const TnClientDataSet& ds = nClientDataSet();
  // Only for inserts: an edited row would find itself. The search leaves SEQEXAME out because a
  // new row gets a number of its own, so comparing the whole key would never show the repetition.
  if (ds.State() != TnDataSetState::dsInsert || !ChaveExameComplemCompleta(ds)) return;
  TnParametros p = ChaveExameComplem(ds);
  // The date done is part of the comparison, so the same procedure may be entered again for
  // another day.
  p.Adicionar("DATAREALIZACAOEXAME", ds.FieldByName("DATAREALIZACAOEXAME").Valor());
  p.Adicionar("CODIGOPROCEDIMENTOSDIAG", ds.FieldByName("CODIGOPROCEDIMENTOSDIAG").Valor());
  auto repetido = ExecutarSQL(std::string("SELECT 1 FROM FUNCEXAMEMEDCOMPLEM WHERE ") + kCondicaoExameComplem +
                                  " AND DATAREALIZACAOEXAME = :DATAREALIZACAOEXAME AND "
                                  "CODIGOPROCEDIMENTOSDIAG = :CODIGOPROCEDIMENTOSDIAG",
                              p, 1);
  if (!repetido->IsEmpty()) throw std::runtime_error(kMsgChaveComplementarRepetida);
}

void TnRuvDMFuncExameMedComplem::ValidarDataProced() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& procedimento = ds.FieldByName("CODIGOPROCEDIMENTOSDIAG");
  const TnField& aso = ds.FieldByName("DATAEXAME");
  if (procedimento.EhNulo() || aso.EhNulo()) return;
  // A procedure without a final date has no end of validity; the query drops it, and no row means
  // nothing to check.
  auto p = ExecutarSQL(
      "SELECT DATAINICIAL, DATAFINAL FROM PROCEDIMENTOSDIAGNOSTICOS WHERE CODIGOPROCEDIMENTOSDIAG = :P AND "
      "DATAFINAL IS NOT NULL",
      {{"P", procedimento.Valor()}}, 1);
  if (p->IsEmpty()) return;
  const TnData fim = p->FieldByName("DATAFINAL").ComoData();
  // Compared with the examination's date, not with the day the procedure was done. With a final
  // date of 31/12/2024, an examination of 31/12/2024 passes and one of 01/01/2025 is refused.
  if (!(fim < aso.ComoData())) return;
  const TnField& inicio = p->FieldByName("DATAINICIAL");
  throw EnField("CODIGOPROCEDIMENTOSDIAG",
                "Atenção!!!\nCódigo do procedimento Diagnóstico (" + procedimento.ComoString() +
                    "), fora do prazo de validade!\nVigência " +
                    (inicio.EhNulo() ? std::string() : inicio.ComoData().ParaTextoBR()) + " a " + fim.ParaTextoBR() +
                    "\nUtilize uma Código do procedimento Diagnóstico com prazo de validade vigente!");
}

// The default row goes only with its examination (a delete made by code,
// with the controls disabled).
void TnRuvDMFuncExameMedComplem::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  // Disabled controls mark a deletion made by code, which may remove number 1; a user may delete 2
  // and above.
  if (ds.ControlsDisabled()) return;
  const TnField& seq = ds.FieldByName("SEQEXAME");
  if (!seq.EhNulo() && seq.ComoInteger() == kSequenciaPadraoComplem) throw std::runtime_error(kMsgRegistroPadraoNaoExclui);
}

}  // namespace corvane

namespace nRuvDMFuncExameMedComplem_U {
namespace {
using namespace corvane;

// The module instance goes unused because the query is static and takes its whole key from the
// named arguments.
std::string UltimaSequenciaCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return TnRuvDMFuncExameMedComplem::PegarUltimaSequenciaExame(a.Inteiro("CODIGOEMPRESA"), a.Inteiro("CODIGOFUNCCONTR"),
                                                               a.Inteiro("CODIGOEXAMEMED"), a.Data("DATAEXAME"));
}

// Registered as a method that only reads, which holds because it does no more than query the last
// number.
void PublicarComplem() {
  fw::RegistrarMetodoCloud(kClasseFuncExameMedComplem, "PegarUltimaSequenciaExame", fw::TnEfeitoMetodo::Le,
                           UltimaSequenciaCloud);
}
// Class and method name must stay the same as in PublicarComplem, or the registration would not be
// found.
void RetirarComplem() { fw::DesregistrarMetodoCloud(kClasseFuncExameMedComplem, "PegarUltimaSequenciaExame"); }

// Ties the cloud method to the unit's life: published when it starts, withdrawn when it ends.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = PublicarComplem, .aoFinalizar = RetirarComplem},
                                   fw::Classe<TnRuvDMFuncExameMedComplem>(kFatosFuncExameMedComplem),
                                   fw::Classe<TnRuvDCFuncExameMedComplem>(kFatosConsultaFuncExameMedComplem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncExameMedComplem_U
