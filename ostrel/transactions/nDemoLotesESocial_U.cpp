#include "nDemoLotesESocial_U.h"

#include <cstdio>
#include <vector>

#include "nControleLoteAntigo_U.h"
#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/nXMLEventoEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaLotes = 1;

struct TnLoteDemonstracao {
  const char* evento;
  std::vector<TnCampoOperacao> chave;  // the generator's
  std::vector<TnCampoOperacao> dados;  // the transaction's key data
  int cdResposta;  // the event's processing
  std::vector<TnOcorrenciaRetorno> ocorrencias;
};

bool TemLote(TnDMConexao& conexao, const char* evento) {
  return !conexao
              .Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND OPERACAO = :O AND EVENTOLOTE = :L",
                     {{"E", kEmpresaLotes}, {"O", kOperacaoLote}, {"L", std::string(evento)}}, 1)
              ->IsEmpty();
}

// Nineteen digits of the code: the protocol's and the receipt's sequence.
std::string Sequencia(std::int64_t codigo) {
  char texto[24];
  std::snprintf(texto, sizeof texto, "%019lld", static_cast<long long>(codigo));
  return texto;
}

// The signed event recorded as a scheduled transaction with its XML and Id
// (in the caller's transaction).
std::int64_t GravarEvento(TnContextoHost& contexto, const TnLoteDemonstracao& lote,
                          const std::shared_ptr<ITnAssinadorXML>& assinador) {
  const std::string xml =
      GerarXMLEventoAssinado(contexto, {kEmpresaLotes, lote.evento, kOperacaoInclusao, lote.chave}, assinador);
  TneSocialXmlRetorno leitor;
  leitor.LoadXML(xml);
  TnDMConexao& conexao = contexto.Conexao();
  TnESocialTransacao t(conexao, kEmpresaLotes);
  t.evento = lote.evento;
  t.status = kStatusAgendada;
  t.idEvento = leitor.PegarNode("eSocial").Filhos().front().Atributo("Id");
  t.origemTransacao = "Demonstração";
  for (const TnCampoOperacao& campo : lote.dados) t.AdicionarDado(campo.nome, campo.valor);
  t.Gravar();
  GravarXMLTransacao(conexao, kEmpresaLotes, t.CodigoESocialTransacao(), xml);
  return t.CodigoESocialTransacao();
}

std::string Processar(TnContextoHost& contexto, const TnLoteDemonstracao& lote,
                      const std::shared_ptr<ITnAssinadorXML>& assinador) {
  const std::int64_t evento = GravarEvento(contexto, lote, assinador);
  TnPedidoGravarLote pedido;
  pedido.codigoEmpresa = kEmpresaLotes;
  pedido.transacoes = {evento};
  const TnLoteGravado gravado = GravarLoteEventos(contexto, pedido);
  const std::int64_t codigo = gravado.codigoTransacaoLote;
  const TnDataHora agora = TnDataHora::Agora();
  char competencia[8];
  std::snprintf(competencia, sizeof competencia, "%04d%02d", agora.Data().Ano(), agora.Data().Mes());
  const std::string protocolo = "1.2." + std::string(competencia) + "." + Sequencia(codigo);
  const std::string recibo = "1.2." + Sequencia(evento);
  const TnInscricao& empregador = gravado.lote.empregador;

  TnControleLoteeSocialAntigo antigo(contexto.Conexao(), kEmpresaLotes);
  antigo.ProcessarEnvio(codigo, gravado.lote.xml);
  antigo.ProcessarRetornoEnvio(
      codigo, MontarRetornoEnvioLoteESocial(empregador, TransmissorDaEmpresa(contexto, kEmpresaLotes), 201, protocolo, {}));
  const std::string retornoEvento =
      MontarRetornoEventoESocial(empregador, lote.cdResposta, recibo, lote.ocorrencias, agora.ParaTextoISO() + "-03:00");
  const TnResultadoEtapaLote r = antigo.ProcessarRetornoConsulta(
      codigo, MontarRetornoProcessamentoLoteESocial(201, {{gravado.lote.ids.front(), retornoEvento}}, {}));
  const int status = r.eventos.empty() ? r.statusLote : r.eventos.front().status;
  return "Lote " + std::to_string(codigo) + " do " + lote.evento + " processado: evento " + std::to_string(evento) +
         " no status " + std::to_string(status) + ", recibo " + recibo + ".";
}

}  // namespace

std::string GravarLotesDemonstracao(TnContextoHost& contexto) {
  const std::vector<TnLoteDemonstracao> lotes = {
      {"S-1000", {}, {}, kRespostaEventoSucesso, {}},
      {"S-1005",
       {{"CODIGOESTAB", 1}},
       {{"CODIGOESTAB", 1}, {"CODIGOOUTEMP", 0}},  // the company's own establishment
       kRespostaEventoAdvertencia,
       {{202, "Evento aceito com advertência: confira o CNAE preponderante do estabelecimento.", kTipoOcorrenciaAdvertencia,
         "/eSocial/evtTabEstab/infoEstab/inclusao/dadosEstab"}}},
  };
  std::shared_ptr<ITnAssinadorXML> assinador;
  std::string feito;
  for (const TnLoteDemonstracao& lote : lotes) {
    if (TemLote(contexto.Conexao(), lote.evento)) continue;
    if (!assinador) {
      const std::string senha = SenhaAleatoriaCertificado();
      assinador = CriarAssinadorCertificado(
          TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DE DEMONSTRACAO", senha), senha));
    }
    // The event, its lot and their answers stand or fall together.
    std::string linha;
    try {
      EmTransacao(contexto.Conexao(), [&] { linha = Processar(contexto, lote, assinador); });
    } catch (const std::exception& e) {
      linha = std::string("Lote de demonstração do ") + lote.evento + " não gravado: " + e.what();
    }
    feito += (feito.empty() ? "" : "\n") + linha;
  }
  return feito;
}

namespace {

const TnRegistroPassoDemo kPassoLotes({.nome = "Lotes processados da empresa de demonstração",
                                  .ordem = 300,
                                  .executar = [](TnDMConexao&) { return GravarLotesDemonstracao(TnContextoHost::Atual()); }});

}  // namespace

}  // namespace ostrel
