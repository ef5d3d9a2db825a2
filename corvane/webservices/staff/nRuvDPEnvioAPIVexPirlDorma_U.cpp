#include "nRuvDPEnvioAPIVexPirlDorma_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "corvane/webservices/staff/nVexAPIFuncoes_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosEnvioAPIVex{
    .categoria = menu::kUtilitariosFolha, .caption = kCaptionEnvioAPIVex, .ordem = 190};
constexpr const char* kClasseExportacaoVex = "TnRuvDPExportacaoVex";
}  // namespace

std::string SQLClientesApiVex(int tipoCon) {
  const std::string lista = tipoCon == 3 ? "STRING_AGG(CAST(E.CODIGOEMPRESA AS VARCHAR(10)), ';' ORDER BY E.CODIGOEMPRESA)"
                                         : "LIST(E.CODIGOEMPRESA, ';')";
  return "SELECT DISTINCT " + lista +
         " AS CODIGOEMPRESA, C.INSCFEDERALCLIENTE FROM CONTROLEACESSOAPIVEX C INNER JOIN ESTAB E ON E.INSCRFEDERAL ="
         " C.INSCFEDERALCLIENTE WHERE C.SITUACAO = :SITUACAO GROUP BY C.INSCFEDERALCLIENTE ORDER BY"
         " C.INSCFEDERALCLIENTE";
}

void ExportarPorListaEmpresasVex(TnClientDataSet& clientes,
                                 const std::function<void(const std::string& empresas)>& exportar) {
  std::string anterior;
  for (clientes.First(); !clientes.Eof(); clientes.Next()) {
    const std::string empresas(ApararEspacos(clientes.FieldByName("CODIGOEMPRESA").ComoString()));
    if (empresas == anterior) continue;
    anterior = empresas;
    exportar(empresas);
  }
}

void TnRuvDPEnvioAPIVexPirlDorma::Executar() {
  TnDMPowerParam::Executar();
  auto clientes = ExecutarSQL(SQLClientesApiVex(Contexto().Conexao().PegarTipoCon()),
                              TnParametros().Tipado("SITUACAO", TnValor(std::int16_t{1}), TnTipoCampo::SmallInt));
  ExportarPorListaEmpresasVex(*clientes, [this](const std::string& empresas) {
    auto& exportacao = dynamic_cast<TnDMPowerParam&>(CriarDMNovo(kClasseExportacaoVex));
    try {
      exportacao.SetDirigidoPorProcesso(true);
      exportacao.SetMsgTreeExibir(false);
      exportacao.SetMsgTreeLista(&Mensagens());
      exportacao.SetControlValues("pCodigoEmpresa", empresas);
      exportacao.SetControlValues("pGrupoDados", TnVexAPIFuncoes::GetGruposDeDadosFolhaPagamento());
      exportacao.Executar();
    } catch (...) {
      DestruirDM(&exportacao);
      throw;
    }
    DestruirDM(&exportacao);
  });
  MsgTree(TnTipoMensagem::Titulo, kMsgProcessoFinalizadoVex);
}

}  // namespace corvane

namespace nRuvDPEnvioAPIVexPirlDorma_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPEnvioAPIVexPirlDorma>(corvane::kFatosEnvioAPIVex));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEnvioAPIVexPirlDorma_U
