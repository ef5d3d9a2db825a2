#include "nRuvDMFuncSeguro_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The twins read the worker's and the plan's names beside the row.
constexpr const char* kTextoConsultaFuncSeguro =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOSEGURO, S.NOMESEGURO, T.DATAINICIAL, "
    "T.NUMEROAPOLICE, T.DATAVALIDADE FROM FUNCSEGURO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA "
    "AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "LEFT JOIN SEGURO S ON S.CODIGOSEGURO = T.CODIGOSEGURO ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL";
constexpr const char* kTextoConsultaFuncSeguroProp =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOSEGURO, S.NOMESEGURO, T.DATAINICIAL, "
    "T.NUMEROAPOLICE, T.DATAVALIDADE FROM FUNCSEGUROPROP T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
    "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
    "C.CODIGOFUNCPESSOA LEFT JOIN SEGURO S ON S.CODIGOSEGURO = T.CODIGOSEGURO ORDER BY T.CODIGOEMPRESA, "
    "T.CODIGOFUNCCONTR, T.DATAINICIAL";

constexpr TnFatosClasse kFatosFuncSeguro{.categoria = menu::kHistoricoSeguro,
                                         .caption = "Seguro",
                                         .ordem = 10,
                                         .tabela = "FUNCSEGURO",
                                         .sql =
                                             "SELECT T.* FROM FUNCSEGURO T ORDER BY T.CODIGOEMPRESA, "
                                             "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosFuncSeguroPropor{.categoria = menu::kHistoricoSeguroProporcional,
                                               .caption = "Seguro Proporcional",
                                               .ordem = 10,
                                               .tabela = "FUNCSEGUROPROP",
                                               .sql =
                                                   "SELECT T.* FROM FUNCSEGUROPROP T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncSeguro =
    ConsultaDe(kFatosFuncSeguro, {.categoria = menu::kConsultaHistoricos,
                                  .caption = "Histórico de Seguro",
                                  .ordem = 20,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .web = false,
                                  .sql = kTextoConsultaFuncSeguro,
                                  .criarMenu = false});
constexpr TnFatosClasse kFatosConsultaFuncSeguroPropor =
    ConsultaDe(kFatosFuncSeguroPropor, {.categoria = menu::kConsultaHistoricos,
                                        .caption = "Histórico de Seguro Proporcional",
                                        .ordem = 20,
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .web = false,
                                        .sql = kTextoConsultaFuncSeguroProp,
                                        .criarMenu = false});

}  // namespace

// As a tab of a contract the contract is the master's.
void TnRuvDMFuncSeguroBase::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  OcultarContratoDoMestre(*this, campo);
}

void TnRuvDMFuncSeguroBase::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
}

// Entering an empty start of a contract's tab: the contract's admission, or
// today when the master has none.
void TnRuvDMFuncSeguroBase::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntEnter(campo);
  ProporAdmissaoDoMestre(*this, campo);
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL") && campo.EhNulo() && DmMaster() && nClientDataSet().EmEdicao())
    campo.DefinirValor(TnData::Hoje());
}

void TnRuvDCFuncSeguroBase::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;DATAINICIAL");
  ds.AddIndex("Seguro", "CODIGOEMPRESA;NOMESEGURO;NOMEFUNC;DATAINICIAL");
}

void TnRuvDCFuncSeguroBase::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"NOMESEGURO", "Nome do Seguro"}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->DisplayLabel = rotulo;
}

}  // namespace corvane

namespace nRuvDMFuncSeguro_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncSeguro>(corvane::kFatosFuncSeguro),
    fw::Classe<corvane::TnRuvDMFuncSeguroPropor>(corvane::kFatosFuncSeguroPropor),
    fw::Classe<corvane::TnRuvDCFuncSeguro>(corvane::kFatosConsultaFuncSeguro),
    fw::Classe<corvane::TnRuvDCFuncSeguroPropor>(corvane::kFatosConsultaFuncSeguroPropor));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncSeguro_U
