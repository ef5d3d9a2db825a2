#include "nRuvDCFuncLocalCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaFuncLocalCtb{
    .categoria = menu::kConsultaHistoricos,
    .caption = "Local Contábil - Funcionário",
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCLOCALCTB",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAOPCAO, T.CODIGOLOCALCTB, T.LOCALCTBRATEIO "
           "FROM FUNCLOCALCTB T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
           "T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAOPCAO",
    .criarMenu = false};

}  // namespace

void TnRuvDCFuncLocalCtb::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Func / Data Inicial", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAOPCAO");
}

void TnRuvDCFuncLocalCtb::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMEFUNC"))
    if (TnField* f = nClientDataSet().FindField("NOMEFUNC")) f->DisplayLabel = "Nome Funcionário";
}

}  // namespace corvane

namespace nRuvDCFuncLocalCtb_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncLocalCtb>(corvane::kFatosConsultaFuncLocalCtb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncLocalCtb_U
