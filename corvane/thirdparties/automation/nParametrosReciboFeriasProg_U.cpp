/*
 * Builds and rewrites the parameter text of the vacation receipt. The text is handled as a flat
 * list that alternates names and values: it is parsed into that list, changed there, and joined
 * again under the section name.
 */
#include "nParametrosReciboFeriasProg_U.h"

#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"

namespace corvane {

namespace {

// Sixteen name and value pairs; both dates start empty. The list is itself built at start-up, so
// another file's static initialiser must not ask for the default text.
const std::vector<std::string> kListaPadrao = {
    kParamDataInicialFerias, "",  kParamDataFinalFerias, "",  "pCodigoEmpresa",     "",
    "pImprimeAbono",         "1", "pTipoSalarioBase",    "1", "pDiaDesconsiderar",  "1",
    "pUtilizaTressa",        "0;1", "pPlanoSaude",       "3", "pPensaoJudicial",    "1",
    "pProfessor",            "1", "pDetalharValorHora",  "1", "pDadosBancarios",    "1",
    "pExibirDataRetorno",    "1", "pImpLocalData",       "1", "pHoraDia",           "1",
    "oStep_1",               "1"};

// The index of the name in the alternating list; npos when absent.
std::size_t IndiceNome(const std::vector<std::string>& lista, std::string_view nome) {
  // Steps over the values, so a value that equals a parameter name is not taken for one. The bound
  // makes sure that the returned index plus one exists.
  for (std::size_t i = 0; i + 1 < lista.size(); i += 2)
    if (lista[i] == nome) return i;
  return std::string::npos;
}

}  // namespace

std::string TextoPadraoParametrosReciboFerias() { return payroll::SetListToParams(kSecaoReciboFeriasGraf, kListaPadrao); }

std::string TextoComPeriodoFerias(std::string_view texto, fw::TnData hoje, int antecedencia, int reprocessamento) {
  if (fw::ApararEspacos(texto).empty()) return std::string(texto);
  std::vector<std::string> lista = payroll::GetParamsToList(texto);
  // The missing range lines go first, the initial date before the final one.
  std::vector<std::string> faltando;
  for (const char* nome : {kParamDataInicialFerias, kParamDataFinalFerias})
    if (IndiceNome(lista, nome) == std::string::npos) faltando.insert(faltando.end(), {nome, ""});
  lista.insert(lista.begin(), faltando.begin(), faltando.end());
  // Needs the insertion above: with a name absent, npos + 1 would wrap to 0 and the date would
  // overwrite the first name.
  lista[IndiceNome(lista, kParamDataInicialFerias) + 1] = hoje.SomarDias(antecedencia).ParaTextoBR();
  lista[IndiceNome(lista, kParamDataFinalFerias) + 1] = hoje.SomarDias(antecedencia + reprocessamento).ParaTextoBR();
  return payroll::SetListToParams(kSecaoReciboFeriasGraf, lista);
}

const std::vector<std::string>& ParametrosOcultosReciboFerias() {
  static const std::vector<std::string> nomes = {
      kParamDataInicialFerias, kParamDataFinalFerias, "pQuantCopia",      "pUtilizaTressa",
      "pCodigoGrupoProc",      "pCodigoEmpresa",      "pCodigoEstab",     "pClassifOrgan",
      "pCodigoFuncContr",      "pCodigoTipoContr",    "pCodigoSind"};
  return nomes;
}

const std::vector<std::string>& ParametrosFiltroReciboFerias() {
  // These eight names are also in the hidden list, which adds the two dates and pUtilizaTressa.
  static const std::vector<std::string> nomes = {"pQuantCopia",      "pCodigoGrupoProc", "pCodigoEmpresa",
                                                 "pCodigoEstab",     "pClassifOrgan",    "pCodigoFuncContr",
                                                 "pCodigoTipoContr", "pCodigoSind"};
  return nomes;
}

}  // namespace corvane
