/*
 * Carries out the follow-up work of a saved examination in two independent routes.
 * GravarEventosExameMedico picks the event from the examination's type and hands the operation to
 * the eSocial layer, after the worker's admission event. CriarExameComplementarPadrao takes the
 * key, which ChaveExameMedicoDoDelta can extract from the saved delta, and writes the default row
 * through a temporary data module that it destroys on success and on failure alike.
 */
#include "nESocialExameMedico_U.h"

#include <cstdint>

#include "nRegrasExameMedico_U.h"
#include "nRuvDMFuncExameMedComplem_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nEventoInicioVinculo_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr std::int16_t kOrigemDigitadaExame = 2;
constexpr const char* kSufixoComplementarPadrao = "Padrao";

int InteiroDoDeltaExame(const TnDelta& delta, const char* campo) {
  const TnValor v = PegarValorDelta(delta, campo);
  return v.EhNulo() ? 0 : v.ComoInteger();
}
}  // namespace

// Missing codes become 0 and a missing date a default TnData, so the caller gets a key in every
// case.
TnChaveExameMedico ChaveExameMedicoDoDelta(const TnDelta& delta) {
  const TnValor data = PegarValorDelta(delta, "DATAEXAME");
  return {InteiroDoDeltaExame(delta, "CODIGOEMPRESA"), InteiroDoDeltaExame(delta, "CODIGOFUNCCONTR"),
          InteiroDoDeltaExame(delta, "CODIGOEXAMEMED"), data.EhNulo() ? TnData() : data.ComoData()};
}

// An examination whose type is missing counts as admission, so it takes the admission type's
// event.
std::string EventoDoExameSalvo(int codigoExameMed) {
  return EventoDoExameMedico(TipoDoExameMedicoOuAdmissional(codigoExameMed));
}

// The operation is taken by value, so setting its event doesn't touch the caller's copy.
void GravarEventosExameMedico(TnContextoHost& contexto, TnOperacaoESocial operacao) {
  const TnValor* exame = ValorCampoOperacao(operacao.campos, "CODIGOEXAMEMED");
  operacao.evento = EventoDoExameSalvo(exame && !exame->EhNulo() ? exame->ComoInteger() : 0);
  // Leaves before the admission event too: an examination with no event of its own records nothing
  // at all.
  if (operacao.evento.empty()) return;
  const TnValor* contrato = ValorCampoOperacao(operacao.campos, "CODIGOFUNCCONTR");
  payroll::GravarEventoInicioDoVinculo(contexto, operacao, operacao.codigoEmpresa,
                                       contrato && !contrato->EhNulo() ? contrato->ComoInteger() : 0);
  CamadaESocial(contexto).GravarOperacao(contexto.Conexao(), operacao);
}

bool CriarExameComplementarPadrao(const TnChaveExameMedico& chave) {
  const std::optional<int> tipo = TipoDoExameMedico(chave.exame);
  // A missing type doesn't stop the default row; only a known toxicological or type 9 examination
  // does.
  if (tipo && EhExameToxicologicoOuNaoASO(*tipo)) return false;
  auto existentes = ExecutarSQL(
      "SELECT 1 FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X "
      "AND DATAEXAME = :D",
      {{"E", chave.empresa}, {"C", chave.contrato}, {"X", chave.exame}, {"D", chave.data}}, 1);
  // Makes a repeated call harmless: the second one finds the row of the first and returns false.
  if (!existentes->IsEmpty()) return false;
  const int procedimento =
      TnProcedimentosDiagnosticosEnum::EnumToValue(TnProcedimentosDiagnosticos::pdAvaliacaoClinica);
  const int ordem = payroll::PreencherOrdemExame(TnContextoHost::Atual().Conexao(), chave.empresa, chave.contrato,
                                                 chave.data, procedimento, 0);
  auto& dm = CriarDMDe<TnRuvDMFuncExameMedComplem>(kClasseFuncExameMedComplem, nullptr, kSufixoComplementarPadrao);
  // The name is copied because destroying the module takes it by name, on both ways out.
  const std::string instancia = dm.Nome();
  try {
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(static_cast<std::int16_t>(chave.empresa));
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(chave.contrato);
    ds.FieldByName("CODIGOEXAMEMED").DefinirValor(static_cast<std::int16_t>(chave.exame));
    ds.FieldByName("DATAEXAME").DefinirValor(chave.data);
    // Set after the key fields, whose changes make the module number the row by itself. The module
    // keeps SEQEXAME from being edited, hence the protected write, and refuses a user's deletion
    // of number 1.
    DefinirValorProtegido(ds.FieldByName("SEQEXAME"), TnValor(static_cast<std::int16_t>(1)));
    // The same day as the examination, which the module accepts, since it refuses only a later
    // date.
    ds.FieldByName("DATAREALIZACAOEXAME").DefinirValor(chave.data);
    ds.FieldByName("CODIGOPROCEDIMENTOSDIAG").DefinirValor(procedimento);
    // Without a positive order ORDEXAME is left unset instead of being stored as 0.
    if (ordem > 0) ds.FieldByName("ORDEXAME").DefinirValor(static_cast<std::int16_t>(ordem));
    ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitadaExame);
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
    dm.Gravar();
  } catch (...) {
    DestruirDMDefinitivo(kClasseFuncExameMedComplem, instancia);
    throw;
  }
  DestruirDMDefinitivo(kClasseFuncExameMedComplem, instancia);
  return true;
}

}  // namespace corvane
