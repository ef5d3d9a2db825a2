#include "nRuvDPProcessarEventoRetornoXML_U.h"

#include <exception>
#include <string>
#include <vector>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kParamEmpresaReprocessar = "pCodigoEmpresa";
constexpr const char* kParamDataInicialReprocessar = "pDataInicial";
constexpr const char* kParamDataFinalReprocessar = "pDataFinal";

// Reached by name only: the conference screens open it.
constexpr TnFatosClasse kFatosProcessarEventoRetornoXML{.categoria = menu::kInterno,
                                                        .caption = "Processar Retornos eSocial",
                                                        .ordem = 0,
                                                        .direito = TnDireitoClasse::NaoControlado,
                                                        .modulo = 0,
                                                        .disponivel = menu::NaFolhaOuFiscal,
                                                        .criarMenu = false};

// The company's processed eSocial lots whose return arrived in the days
// [:INICIO, :FIM) with a stored reply.
constexpr const char* kSqlLotesRetorno =
    "SELECT T.CODIGOESOCIALTRANSACAO, T.DATARETORNO FROM ESOCIALTRANSACAO T "
    "WHERE T.CODIGOEMPRESA = :EMPRESA AND T.EVENTO = :EVENTO AND T.STATUS IN (:PROCESSADO, :ADVERTENCIA) "
    "AND T.DATARETORNO >= :INICIO AND T.DATARETORNO < :FIM "
    "AND EXISTS (SELECT 1 FROM ESOCIALXML X WHERE X.CODIGOEMPRESA = T.CODIGOEMPRESA "
    "AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND X.XMLRETORNO IS NOT NULL) "
    "ORDER BY T.DATARETORNO, T.CODIGOESOCIALTRANSACAO";

struct TnLoteRetorno {
  std::int64_t codigo = 0;
  std::string chegada;  // "dd/mm/yyyy hh:mm:ss"
};

std::vector<TnLoteRetorno> LotesComRetorno(TnDMConexao& conexao, int empresa, const TnData& inicial,
                                           const TnData& final) {
  auto ds = conexao.Abrir(kSqlLotesRetorno, {{"EMPRESA", empresa},
                                             {"EVENTO", std::string(bookkeeping::kEventoLoteESocial)},
                                             {"PROCESSADO", bookkeeping::kStatusProcessado},
                                             {"ADVERTENCIA", bookkeeping::kStatusProcessadoAdvertencia},
                                             {"INICIO", TnDataHora(inicial)},
                                             {"FIM", TnDataHora(final.SomarDias(1))}});
  std::vector<TnLoteRetorno> lotes;
  for (ds->First(); !ds->Eof(); ds->Next())
    lotes.push_back({ds->Fields(0).Valor().ComoInt64(), ds->Fields(1).Valor().ComoDataHora().ParaTextoBR()});
  return lotes;
}

}  // namespace

void TnRuvDPProcessarEventoRetornoXML::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamEmpresaReprocessar, "Código Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItemEntrada(kParamDataInicialReprocessar, "Data Inicial", "DICDATA").SetRequired(true);
  p.AddItemEntrada(kParamDataFinalReprocessar, "Data Final", "DICDATA").SetRequired(true);
}

void TnRuvDPProcessarEventoRetornoXML::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (Param(kParamDataFinalReprocessar).AsDate() < Param(kParamDataInicialReprocessar).AsDate())
    throw std::invalid_argument("A data final é anterior à data inicial.");
}

void TnRuvDPProcessarEventoRetornoXML::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  Executar();
  feito_ = true;
}

void TnRuvDPProcessarEventoRetornoXML::Executar() {
  if (feito_) {
    feito_ = false;
    return;
  }
  const TnpqParamItem& empresa = Param(kParamEmpresaReprocessar);
  const TnpqParamItem& inicial = Param(kParamDataInicialReprocessar);
  const TnpqParamItem& final = Param(kParamDataFinalReprocessar);
  if (empresa.EhNulo() || inicial.EhNulo() || final.EhNulo()) {
    MsgTree(TnTipoMensagem::Erro, "Informe a empresa e as datas do reprocessamento dos retornos.");
    return;
  }
  ReprocessarLotes(empresa.AsInteger(), inicial.AsDate(), final.AsDate());
}

int TnRuvDPProcessarEventoRetornoXML::ReprocessarLotes(int codigoEmpresa, const TnData& inicial, const TnData& final) {
  TnDMConexao& conexao = Contexto().Conexao();
  const std::vector<TnLoteRetorno> lotes = LotesComRetorno(conexao, codigoEmpresa, inicial, final);
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo,
                                 "Reprocessamento dos retornos do eSocial da empresa " + std::to_string(codigoEmpresa) +
                                     " de " + inicial.ParaTextoBR() + " a " + final.ParaTextoBR(),
                                 nullptr, true);
  if (lotes.empty()) MsgTree(TnTipoMensagem::Informacao, "Nenhum lote processado com retorno no período.", titulo);
  for (const TnLoteRetorno& lote : lotes) {
    const std::string nome = "Lote " + std::to_string(lote.codigo) + " (retorno de " + lote.chegada + ")";
    try {
      const std::string resposta =
          bookkeeping::LerXMLTransacao(conexao, codigoEmpresa, lote.codigo, bookkeeping::TnColunaXML::Retorno);
      const bookkeeping::TnResultadoEventoRetorno r =
          bookkeeping::TControleEventoRetorno(conexao, codigoEmpresa).Executar(resposta);
      TnNoMensagem* no = MsgTree(r.erros.empty() ? TnTipoMensagem::Informacao : TnTipoMensagem::Aviso,
                                 nome + ": " + std::to_string(r.gravados) + " retornos gravados.", titulo);
      for (const std::string& erro : r.erros) MsgTree(TnTipoMensagem::Aviso, erro, no);
    } catch (const std::exception& e) {
      MsgTree(TnTipoMensagem::Erro, nome + ": o retorno armazenado não pôde ser lido. " + e.what(), titulo);
    }
  }
  return static_cast<int>(lotes.size());
}

void ReprocessarRetornosESocial(int codigoEmpresa, const TnData& inicial, const TnData& final,
                                TnControleMensagem* mensagens) {
  TnSubProcesso processo(kClasseProcessarEventoRetornoXML);
  processo->SetMsgTreeExibir(true);
  processo->SetMsgTreeLista(mensagens);
  processo->DefinirParametro(kParamEmpresaReprocessar, std::to_string(codigoEmpresa));
  processo->DefinirParametro(kParamDataInicialReprocessar, inicial.ParaTextoBR());
  processo->DefinirParametro(kParamDataFinalReprocessar, final.ParaTextoBR());
  processo->Executar();
}

}  // namespace ostrel

namespace nRuvDPProcessarEventoRetornoXML_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPProcessarEventoRetornoXML>(
                                           ostrel::kFatosProcessarEventoRetornoXML));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPProcessarEventoRetornoXML_U
