#include "nRegrasChecagemRescisao_U.h"

#include <algorithm>
#include <charconv>

#include "nRegrasFeriasRescisao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoEstabilidadeNoAviso =
    "SELECT E.DATAINICIAL FROM FUNCESTABIL E WHERE E.CODIGOEMPRESA = :E AND E.CODIGOFUNCCONTR = :C AND "
    "E.DATAINICIAL <= :Fim AND E.DATAFINAL >= :Inicio";
constexpr const char* kTextoDataBaseSindicato =
    "SELECT MAX(D.DATABASECALC) FROM SINDDISSIDIO D WHERE D.CODIGOSINDICATO = :S AND D.DATABASECALC <= :D";
constexpr const char* kTextoCompetPeriodo =
    "SELECT P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P";
constexpr const char* kTextoCategoriaFunc =
    "SELECT F.CATEGESOCIAL FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C";

// The day and month of `base` in `ano`; a 29 February of a common year is
// the 1st of March.
TnData NoAno(TnData base, int ano) {
  const bool bissexto = TnData::DeAnoMesDia(ano, 2, 1).FimDoMes().Dia() == 29;
  if (base.Mes() == 2 && base.Dia() == 29 && !bissexto) return TnData::DeAnoMesDia(ano, 3, 1);
  return TnData::DeAnoMesDia(ano, base.Mes(), base.Dia());
}

}  // namespace

bool VerificarAvisoPrevioTrabalhado(int avisoPrevio) {
  return avisoPrevio == kAvisoTrabalhado || avisoPrevio == kAvisoTrabalhadoParcial;
}

std::vector<int> ContratosDaLista(std::string_view contratos) {
  std::vector<int> codigos;
  std::size_t inicio = 0;
  while (inicio <= contratos.size()) {
    std::size_t fim = contratos.find_first_of(",;", inicio);
    if (fim == std::string_view::npos) fim = contratos.size();
    std::string_view parte = contratos.substr(inicio, fim - inicio);
    while (!parte.empty() && parte.front() == ' ') parte.remove_prefix(1);
    while (!parte.empty() && parte.back() == ' ') parte.remove_suffix(1);
    int codigo = 0;
    const auto [ptr, erro] = std::from_chars(parte.data(), parte.data() + parte.size(), codigo);
    if (!parte.empty() && erro == std::errc() && ptr == parte.data() + parte.size()) codigos.push_back(codigo);
    inicio = fim + 1;
  }
  return codigos;
}

bool VerificarDataExistenteEmAfastamento(int empresa, std::string_view contratos, TnData inicio, TnData fim) {
  if (inicio.EhZero()) return false;
  if (fim < inicio) fim = inicio;
  for (int contrato : ContratosDaLista(contratos))
    if (!ExecutarSQL(kTextoEstabilidadeNoAviso, {{"E", empresa}, {"C", contrato}, {"Inicio", inicio}, {"Fim", fim}})
             ->IsEmpty())
      return true;
  return false;
}

TnData DataProjetadaDesligamento(TnData dataAviso, TnData dataResc, int diasAvInden, int diasAvisoTrab) {
  TnData fim = dataResc;
  if (fim.EhZero() && !dataAviso.EhZero()) fim = dataAviso.SomarDias(std::max(diasAvisoTrab, 1) - 1);
  if (fim.EhZero()) return fim;
  return fim.SomarDias(std::max(diasAvInden, 0));
}

TnData ProximaDataBaseSindicato(int codigoSind, TnData fim) {
  if (codigoSind <= 0 || fim.EhZero()) return {};
  auto ds = ExecutarSQL(kTextoDataBaseSindicato, {{"S", codigoSind}, {"D", fim}});
  const TnData base = ds->IsEmpty() ? TnData() : DataOuVazia(ds->Fields(0).Valor());
  if (base.EhZero()) return {};
  TnData proxima = NoAno(base, fim.Ano());
  if (proxima <= fim) proxima = NoAno(base, fim.Ano() + 1);
  return proxima;
}

bool VerificarDataExistenteDissidioColetivo(int empresa, TnData dataAviso, TnData dataResc, int avisoPrevio,
                                            int diasAvInden, int diasAvisoTrab, std::string_view contratos) {
  // Only the indemnified part of the notice projects the contract forward.
  const bool projeta = avisoPrevio == kAvisoIndenizado || avisoPrevio == kAvisoTrabalhadoParcial;
  const TnData fim = DataProjetadaDesligamento(dataAviso, dataResc, projeta ? diasAvInden : 0, diasAvisoTrab);
  if (fim.EhZero()) return false;
  const TnData dataSindicato = dataResc.EhZero() ? fim : dataResc;
  for (int contrato : ContratosDaLista(contratos)) {
    const int sindicato = PegaCodigoSind(empresa, contrato, dataSindicato);
    if (sindicato == 0) continue;
    const TnData base = ProximaDataBaseSindicato(sindicato, fim);
    if (!base.EhZero() && base.Dias() - fim.Dias() <= 30) return true;
  }
  return false;
}

TnData PegarCompetPeriodoCalculo(int empresa, int codigoPerCalculo) {
  auto ds = ExecutarSQL(kTextoCompetPeriodo, {{"E", empresa}, {"P", codigoPerCalculo}});
  return ds->IsEmpty() ? TnData() : DataOuVazia(ds->Fields(0).Valor());
}

int PegarCategoriaeSocialFunc(int empresa, int contrato) {
  auto ds = ExecutarSQL(kTextoCategoriaFunc, {{"E", empresa}, {"C", contrato}});
  return ds->IsEmpty() ? 0 : InteiroOuZero(ds->Fields(0).Valor());
}

TnData DataAmbienteProducaoSimplificado() { return TnData::DeAnoMesDia(2021, 7, 19); }

}  // namespace payroll
