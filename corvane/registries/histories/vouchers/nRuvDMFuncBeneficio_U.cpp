#include "nRuvDMFuncBeneficio_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncBeneficio{.categoria = menu::kHistoricoBeneficios,
                                            .caption = "Benefícios",
                                            .ordem = 10,
                                            .tabela = "FUNCBENEFICIO",
                                            .sql = "SELECT T.* FROM FUNCBENEFICIO T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncBeneficio = ConsultaDe(
    kFatosFuncBeneficio,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Histórico de Benefício",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOESCALABENEFICIO, E.DESCRESCALABENEFICIO, "
            "T.DATAINICIAL FROM FUNCBENEFICIO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "LEFT JOIN BENEFICIOESCALA E ON E.CODIGOESCALABENEFICIO = T.CODIGOESCALABENEFICIO "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

}  // namespace

void RestringirContratoEmAndamento(std::string& filtro) { filtro = RestringirFiltro(filtro, "DATADEM IS NULL"); }

// As a tab of a contract the contract is the master's.
void TnRuvDMFuncBeneficio::ConfigurarCampo(TnField* campo) {
  TnDMDaEmpresa::ConfigurarCampo(campo);
  OcultarContratoDoMestre(*this, campo);
}

void TnRuvDMFuncBeneficio::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncBeneficio::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
}

void TnRuvDMFuncBeneficio::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDaEmpresa::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) RestringirContratoEmAndamento(filtro);
}

void TnRuvDCFuncBeneficio::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;DATAINICIAL");
  ds.AddIndex("Descrição", "CODIGOEMPRESA;DESCRESCALABENEFICIO;NOMEFUNC;DATAINICIAL");
}

void TnRuvDCFuncBeneficio::ConfigurarCampo(TnField* campo) {
  TnDMConsultaDaEmpresa::ConfigurarCampo(campo);
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"DESCRESCALABENEFICIO", "Descrição"}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) RotularCampoJuntado(nClientDataSet(), nome, rotulo);
}

}  // namespace corvane

namespace nRuvDMFuncBeneficio_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncBeneficio>(corvane::kFatosFuncBeneficio),
    fw::Classe<corvane::TnRuvDCFuncBeneficio>(corvane::kFatosConsultaFuncBeneficio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncBeneficio_U
