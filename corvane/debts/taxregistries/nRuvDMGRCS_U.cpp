#include "nRuvDMGRCS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nEstabConsulta_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {
constexpr TnFatosClasse kFatosGRCS{
    .categoria = menu::kCalculoImpostosPensaoOutros,
    .caption = "GRCS",
    .ordem = 15,
    .tabela = "GRCS",
    .sql = "SELECT G.* FROM GRCS G ORDER BY G.CODIGOEMPRESA, G.CODIGOPERCALCULO, G.CODIGOFUNCCONTR, G.TIPOGRCS"};
constexpr TnFatosClasse kFatosConsultaGRCS = ConsultaDe(
    kFatosGRCS,
    {.categoria = menu::kConsultaCalculoImpostosPensaoOutros,
     .caption = "GRCS",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT G.CODIGOEMPRESA, G.CODIGOPERCALCULO, G.CODIGOFUNCCONTR, P.NOMEFUNC, G.TIPOGRCS, G.CODIGOESTAB, "
            "G.TOTALREM, G.VALORCONTRIB, G.CHAVEDEBITOSIND FROM GRCS G "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = G.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = G.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY G.CODIGOEMPRESA, G.CODIGOPERCALCULO, G.CODIGOFUNCCONTR, G.TIPOGRCS, G.CODIGOESTAB",
     .criarMenu = false});
}  // namespace

void TnRuvDMGRCS::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  if (Importacao()) return;
  if (const int estab = PegarEstabAtivo(); estab > 0) nClientDataSet().FieldByName("CODIGOESTAB").DefinirValor(estab);
}

// Typed here 2, imported 3 (the calculation writes its own rows with 1).
void TnRuvDMGRCS::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (origem.EhNulo()) origem.DefinirValor(Importacao() ? kOrigemImportado : kOrigemDigitado);
}

void TnRuvDMGRCS::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  ConfigurarCampoEstabConsulta(campo, filtro);
}

void TnRuvDCGRCS::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;CODIGOPERCALCULO;NOMEFUNC;TIPOGRCS;CODIGOESTAB");
}

}  // namespace corvane

namespace nRuvDMGRCS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMGRCS>(corvane::kFatosGRCS),
                                   fw::Classe<corvane::TnRuvDCGRCS>(corvane::kFatosConsultaGRCS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMGRCS_U
