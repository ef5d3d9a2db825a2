#include "nRuvDPListaEstrutura_U.h"

#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
// Run by the registry only: no menu item of its own.
constexpr TnFatosClasse kFatosListaEstrutura{};
constexpr const char* kTextoEstruturas =
    "SELECT E.CODIGOESTRUT, E.TIPOCONTA, E.DESCRESTRUT FROM ESTRUTURA E ORDER BY E.CODIGOESTRUT";
}  // namespace

std::vector<std::string> ProcurarEstruturas(TnDMConexao& conexao, std::string_view tipoSelecao,
                                            std::string_view tipoFiltro, std::string_view filtro) {
  const std::string procurado = TextoParaBusca(ApararEspacos(filtro));
  std::vector<std::string> achadas;
  if (procurado.empty()) return achadas;
  const bool porCodigo = tipoFiltro == kTipoFiltroCodigo;
  const bool soAnaliticas = tipoSelecao != kSelecaoTodas;
  auto estruturas = ExecutarSQL(conexao, kTextoEstruturas);
  for (estruturas->First(); !estruturas->Eof(); estruturas->Next()) {
    if (soAnaliticas && estruturas->FieldByName("TIPOCONTA").ComoInteger() != 2) continue;
    const std::string codigo = estruturas->FieldByName("CODIGOESTRUT").ComoString();
    const bool casa = porCodigo ? codigo == procurado || codigo.starts_with(procurado + ".")
                                : TextoParaBusca(estruturas->FieldByName("DESCRESTRUT").ComoString()).find(procurado) !=
                                      std::string::npos;
    if (casa) achadas.push_back(codigo);
  }
  DestruirSQL(estruturas);
  return achadas;
}

void TnRuvDPListaEstrutura::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pTipoSelecao", "Estruturas", {TnTipoCampo::String, 1});
  Params().AddItem("pTipoFiltro", "Procurar por", {TnTipoCampo::String, 1});
  Params().AddItem("pCodigoEstrut", "Estrutura", {TnTipoCampo::String, 20});
  Params().AddItem("pApelidoEstrut", "Descrição", {TnTipoCampo::String, 50});
}

void TnRuvDPListaEstrutura::Executar() {
  TnDMPowerParam::Executar();
  const std::string tipoFiltro = GetControlValues("pTipoFiltro");
  const std::vector<std::string> achadas =
      ProcurarEstruturas(Contexto().Conexao(), GetControlValues("pTipoSelecao"), tipoFiltro,
                         GetControlValues(tipoFiltro == kTipoFiltroCodigo ? "pCodigoEstrut" : "pApelidoEstrut"));
  SetResultado("pEstrutResult", TnValor(achadas.size() == 1 ? achadas.front() : std::string()));
}

}  // namespace corvane

namespace nRuvDPListaEstrutura_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPListaEstrutura>(corvane::kFatosListaEstrutura));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPListaEstrutura_U
