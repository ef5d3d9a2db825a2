/*
 * Answers questions on an examination's type and on a company's eSocial configuration, for one
 * code and date at a time and without keeping state. The type comes from a lookup in EXAMEMEDICO,
 * the rest from the eSocial layer, which is asked only after the company is known to have a
 * configuration.
 */
#include "nRegrasExameMedico_U.h"

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

std::optional<int> TipoDoExameMedico(int codigoExameMed) {
  const TnValor tipo = PegarValorCampo("EXAMEMEDICO", "TIPOEXAMEMED", "CODIGOEXAMEMED = :X", {{"X", codigoExameMed}});
  // A missing examination and an empty type look the same here.
  if (tipo.EhNulo()) return std::nullopt;
  return tipo.ComoInteger();
}

int TipoDoExameMedicoOuAdmissional(int codigoExameMed) {
  return TipoDoExameMedico(codigoExameMed).value_or(TnExameMedicoEnum::IntExameMedico(TnExameMedico::emAdmissional));
}

int OpcaoPPPSSTNaData(int codigoEmpresa, TnData data) {
  if (!TneSocialUtil::EmpresaTemCFGeSocial(codigoEmpresa)) return kPPPSSTNaoUtiliza;
  const auto linha = eSocialRuv().PegarCFGPPPSST(codigoEmpresa, data);
  return linha ? linha->utilizaPPPSST : kPPPSSTNaoUtiliza;
}

bool EmpresaPossuiPCMSO(int codigoEmpresa) {
  if (!TneSocialUtil::EmpresaTemCFGeSocial(codigoEmpresa)) return false;
  // Goes by today's row, whatever the examination's date.
  const auto linha = eSocialRuv().PegarCFGPPPSST(codigoEmpresa, TnData::Hoje());
  return linha && linha->possuiPCMSO;
}

std::optional<TnData> DataNotaTecnicaToxicologico(int codigoEmpresa) {
  if (!TneSocialUtil::EmpresaTemCFGeSocial(codigoEmpresa)) return std::nullopt;
  const TnCFGEmpresa& cfg = eSocialRuv().PegarCFGEmpresa(codigoEmpresa);
  return PegarDataNotaTecnica(cfg.versaoLeiauteESocial, kNotaTecnicaExameToxicologico);
}

bool ExameAtendeNotaTecnica(int codigoEmpresa, int codigoExameMed, TnData data) {
  const std::optional<int> tipo = TipoDoExameMedico(codigoExameMed);
  if (!tipo || !EhExameToxicologico(*tipo)) return false;
  const std::optional<TnData> nota = DataNotaTecnicaToxicologico(codigoEmpresa);
  // The day of the note is included: for a note of 10/05, an examination of 10/05 falls under it
  // and one of 09/05 does not.
  return nota && !(data < *nota);
}

}  // namespace corvane
