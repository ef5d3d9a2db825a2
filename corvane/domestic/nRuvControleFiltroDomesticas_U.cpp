#include "nRuvControleFiltroDomesticas_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {
namespace domesticas {

using namespace fw;

namespace {

void JuntarCondicaoDomesticas(std::string& texto, const std::string& parte) {
  texto += (texto.empty() ? "(" : " AND (") + parte + ")";
}

std::string SemAliasDomesticas(std::string texto) {
  for (std::size_t p = texto.find("EX."); p != std::string::npos; p = texto.find("EX.", p)) texto.erase(p, 3);
  return texto;
}

// A month/year text ("03/2025") or a date; the zero date otherwise.
TnData CompetenciaDoTexto(const std::string& texto) {
  if (const auto d = TnData::Ler(texto)) return *d;
  if (const auto d = TnData::Ler("01/" + texto)) return *d;
  return TnData();
}

}  // namespace

TCompetencia::TCompetencia(TnData AData) : fData(AData) {
  if (!Positiva()) return;
  fAno = static_cast<std::uint16_t>(AData.Ano());
  fMes = static_cast<std::uint16_t>(AData.Mes());
  fDia = static_cast<std::uint16_t>(AData.Dia());
}

TCompetencia TCompetencia::DeCampo(const TnField& ACampo) {
  const TnTipoCampo tipo = ACampo.Tipo().tipo;
  if ((tipo != TnTipoCampo::TimeStamp && tipo != TnTipoCampo::Date) || ACampo.EhNulo()) return {};
  return TCompetencia(ACampo.ComoDataHora().Data());
}

std::string TCompetencia::ValorParaSQL() const { return "'" + fData.ParaTextoISO() + "'"; }

std::string TCompetencia::Formatar(const std::string& AFormato) const {
  if (AFormato == "mm/yyyy") return fData.ParaTextoMesAno();
  if (AFormato == "yyyy-mm-dd") return fData.ParaTextoISO();
  return fData.ParaTextoBR();
}

TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::CompetenciaInicial(const TCompetencia& ACompetencia) {
  FCompetenciaInicial = ACompetencia;
  return *this;
}
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::CompetenciaFinal(const TCompetencia& ACompetencia) {
  FCompetenciaFinal = ACompetencia;
  return *this;
}
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::Empresa(int AEmpresa) {
  FEmpresa = AEmpresa;
  return *this;
}
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::Status(TnStatusDomesticas AStatus, bool AFiltrarStatus) {
  FStatus = AFiltrarStatus ? AStatus : TnStatusDomesticas::sTodos;
  return *this;
}
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::LimparCompetencia() {
  FCompetenciaInicial = FCompetenciaFinal = TCompetencia();
  return *this;
}
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::LimparEmpresa() { return Empresa(0); }
TnRuvFiltroESocialDomesticas& TnRuvFiltroESocialDomesticas::LimparStatus() {
  return Status(TnStatusDomesticas::sTodos, false);
}

std::string TnRuvFiltroESocialDomesticas::Filter() const {
  std::string texto;
  if (FCompetenciaInicial.Positiva() && FCompetenciaFinal.Positiva())
    JuntarCondicaoDomesticas(texto, "EX.COMPETENCIA BETWEEN " + FCompetenciaInicial.ValorParaSQL() + " AND " +
                                        FCompetenciaFinal.ValorParaSQL());
  if (FEmpresa > 0) JuntarCondicaoDomesticas(texto, "EX.CODIGOEMPRESA = " + std::to_string(FEmpresa));
  if (FStatus != TnStatusDomesticas::sTodos)
    JuntarCondicaoDomesticas(texto, "EX.STATUS = " + std::to_string(ValorStatusDomesticas(FStatus)));
  return texto;
}

void TnRuvFiltroESocialDomesticas::Filtrar(TnClientDataSet& ADataSet) const {
  PegarMapa<TMapFiltroDomesticas>(ADataSet);
  ADataSet.SetFiltered(false);
  ADataSet.SetFilter(SemAliasDomesticas(Filter()));
  ADataSet.SetFiltered(true);
}

std::string TnRuvFiltroController::Filtrar(bool AFiltrarStatus) {
  const int empresa = InteiroDeTextoOuZero(FPowerParam.GetControlValues("pCodigoEmpresa"));
  const TCompetencia inicial(CompetenciaDoTexto(FPowerParam.GetControlValues("pCompetInicial")));
  const TCompetencia final_(CompetenciaDoTexto(FPowerParam.GetControlValues("pCompetFinal")));
  const int status = InteiroDeTextoOuZero(FPowerParam.GetControlValues("pStatus"));
  const bool valido = status >= 0 && status <= ValorStatusDomesticas(TnStatusDomesticas::sTodos);
  FFiltro.CompetenciaInicial(inicial)
      .CompetenciaFinal(final_)
      .Empresa(empresa)
      .Status(valido ? static_cast<TnStatusDomesticas>(status) : TnStatusDomesticas::sTodos, AFiltrarStatus && valido);
  return FFiltro.Filter();
}

}  // namespace domesticas
}  // namespace corvane
