#include "nRuvDPExclusaoESocialTransacao_U.h"

#include <exception>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosExclusao{.caption = "Exclusão dos Eventos da Transação do eSocial",
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .modulo = 0,
                                       .disponivel = menu::NaFolhaOuFiscal,
                                       .criarMenu = false};

// The company's unsent eSocial transactions of the selection, but those of
// a batch on its way (a transaction in no batch is taken too).
std::string SqlExclusao(const std::string& selecao, int tipoCon) {
  return "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOEMPRESA = :EMPRESA" +
         FilterInterval("CODIGOESOCIALTRANSACAO", selecao, true, kInclusaoInteiro, tipoCon) +
         " AND ESCRITURACAO = 1 AND STATUS IN (0, 1, 3, 6) AND (CODIGOESOCIALTRANSACAOLOTE IS NULL OR "
         "CODIGOESOCIALTRANSACAOLOTE NOT IN (SELECT L.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO L WHERE "
         "L.CODIGOEMPRESA = :EMPRESA AND L.OPERACAO = 6 AND L.STATUS IN (4, 12)))";
}

}  // namespace

void TnRuvDPExclusaoESocialTransacao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem("pCodigoeSocialTransacao", "Transações", {TnTipoCampo::String, 4000}, TnControleParam::MultiSelecao)
      .SetRequired(true);
  p.AddItem("pQtdRegistrosAlterados", "pQtdRegistrosAlterados", {TnTipoCampo::Integer}).SetVisible(false);
}

void TnRuvDPExclusaoESocialTransacao::Executar() {
  TnDMPowerParam::Executar();
  SetControlValues("pQtdRegistrosAlterados", "0");
  const int empresa = Param("pCodigoEmpresa").AsInteger();
  // Opened by a work area (suffix "AreaTrabalho"), the screen asked already.
  const bool confirmada = Sufixo() == kSufixoExclusaoAreaTrabalho;
  if (confirmada || nMessageDlg(kPerguntaExclusaoTransacoes, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) {
    TnDMConexao& conexao = Contexto().Conexao();
    try {
      const std::int64_t alterados = EmTransacao(conexao, [&] {
        return conexao.Executar(SqlExclusao(GetControlValues("pCodigoeSocialTransacao"), conexao.PegarTipoCon()),
                                {{"EMPRESA", empresa}});
      });
      SetControlValues("pQtdRegistrosAlterados", std::to_string(alterados));
      MsgTree(TnTipoMensagem::Informacao, kMsgExclusaoConcluida + std::to_string(alterados));
    } catch (const std::exception& e) {
      MsgTree(TnTipoMensagem::Erro, std::string("Ocorreu erro: ") + e.what());
    }
  }
  AtualizarDM("TnRuvDMeSocialTransacao", empresa);
  AtualizarDM("TnRuvDCeSocialTransacao", empresa);
}

}  // namespace ostrel

namespace nRuvDPExclusaoESocialTransacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDPExclusaoESocialTransacao>(ostrel::kFatosExclusao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExclusaoESocialTransacao_U
