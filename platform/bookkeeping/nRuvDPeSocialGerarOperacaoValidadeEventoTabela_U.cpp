#include "nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U.h"

#include <stdexcept>
#include <string>

#include "nCatalogoEventos_U.h"
#include "nESocialTransacao_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;
using namespace report;

namespace {
constexpr const char* kParamCodigos = "pCodigoeSocialTransacao";
constexpr const char* kParamOperacao = "pOperacao";
constexpr const char* kParamValidade = "pDataInicioValidade";
constexpr const char* kParamEmpresa = "pCodigoEmpresa";
constexpr const char* kSqlTransacoesDoCodigo =
    "SELECT CODIGOEMPRESA, EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :T";
constexpr const char* kSqlTransacaoDaEmpresa =
    "SELECT CODIGOEMPRESA, EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
    "CODIGOESOCIALTRANSACAO = :T";
constexpr const char* kSqlAlterar =
    "UPDATE ESOCIALTRANSACAO SET OPERACAO = :O, DATAINICIOVALIDADE = :D WHERE CODIGOEMPRESA = :E AND "
    "CODIGOESOCIALTRANSACAO = :T";
constexpr const char* kSqlLimparXML =
    "UPDATE ESOCIALXML SET XML = NULL WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T";
}  // namespace

std::vector<std::int64_t> LerCodigosTransacao(std::string_view texto) {
  std::vector<std::int64_t> codigos;
  for (const std::string& peca : SepararLista(texto)) {
    if (peca.size() > 18 || peca.find_first_not_of("0123456789") != std::string::npos)
      throw std::invalid_argument("Código de transação inválido: " + peca + ".");
    codigos.push_back(std::stoll(peca));
  }
  return codigos;
}

void TnRuvDPeSocialGerarOperacaoValidadeEventoTabela::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  // The company of the codes; the lists of one company pass it.
  Params().AddItem(kParamEmpresa, "Empresa", {TnTipoCampo::Integer}).SetVisible(false);
  Params().AddItem(kParamCodigos, "Transações", {TnTipoCampo::String, 4000}).SetRequired(true);
  Params()
      .AddItem(kParamOperacao, "Operação", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Inclusão=1;Alteração=2;Exclusão=3")
      .SetRequired(true);
  Params().AddItemEntrada(kParamValidade, "Início Validade", "DICDATA").SetRequired(true);
}

void TnRuvDPeSocialGerarOperacaoValidadeEventoTabela::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (LerCodigosTransacao(Param(kParamCodigos).AsString()).empty())
    throw EnParam(kParamCodigos, "Nenhuma transação informada.");
}

void TnRuvDPeSocialGerarOperacaoValidadeEventoTabela::Executar() {
  TnDMPowerParam::Executar();
  TnDMConexao& conexao = Contexto().Conexao();
  const int operacao = Param(kParamOperacao).AsInteger();
  const TnData validade = Param(kParamValidade).AsDate();
  const bool daEmpresa = !Param(kParamEmpresa).EhNulo();
  const int empresa = daEmpresa ? Param(kParamEmpresa).AsInteger() : 0;
  std::string recusadas;
  // Every change of the run or none.
  EmTransacao(conexao, [&] {
    for (std::int64_t codigo : LerCodigosTransacao(Param(kParamCodigos).AsString())) {
      auto linhas = daEmpresa ? conexao.Abrir(kSqlTransacaoDaEmpresa, {{"E", empresa}, {"T", codigo}})
                             : conexao.Abrir(kSqlTransacoesDoCodigo, {{"T", codigo}});
      // Without the company a code is one transaction only when one company
      // has it: the same code of two companies is two transactions.
      bool alterou = false;
      if (linhas->RecordCount() == 1) {
        const TnEventoCatalogo* evento = PegarEventoCatalogo(ApararEspacos(linhas->Fields(1).ComoString()));
        const int status = linhas->Fields(2).ComoInteger();
        if (evento && evento->EhEventoTabela() && (status == kStatusAgendada || status == kStatusSobDemanda)) {
          const TnParametros chave{{"E", linhas->Fields(0).ComoInteger()}, {"T", codigo}};
          TnParametros valores = chave;
          valores.Adicionar("O", operacao).Adicionar("D", validade);
          conexao.Executar(kSqlAlterar, valores);
          conexao.Executar(kSqlLimparXML, chave);
          alterou = true;
        }
      }
      if (!alterou) recusadas += (recusadas.empty() ? "" : ", ") + std::to_string(codigo);
    }
  });
  if (!recusadas.empty())
    MsgTree(TnTipoMensagem::Aviso, "As transações " + recusadas +
                                       " não foram alteradas: só eventos de tabela nas situações Agendada ou Sob "
                                       "Demanda têm a operação e a validade alteradas.");
}

}  // namespace bookkeeping

namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<bookkeeping::TnRuvDPeSocialGerarOperacaoValidadeEventoTabela>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U
