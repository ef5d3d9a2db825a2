#include "nDemoTransacoesPendentes_U.h"

#include <cstdint>
#include <string>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaPendentes = 1;
constexpr const char* kOrigem = "Demonstração das ações sobre transações";

bool TemTransacao(TnDMConexao& conexao, const char* evento, int status) {
  return !conexao
              .Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = :V AND STATUS = :S AND "
                     "ORIGEMTRANSACAO = :O",
                     {{"E", kEmpresaPendentes}, {"V", std::string(evento)}, {"S", status}, {"O", std::string(kOrigem)}}, 1)
              ->IsEmpty();
}

std::int64_t Gravar(TnDMConexao& conexao, const char* evento, int operacao, int status) {
  TnESocialTransacao t(conexao, kEmpresaPendentes);
  t.evento = evento;
  t.operacao = operacao;
  t.status = status;
  // On demand: goes out once its moment has passed, a month from now.
  if (status == kStatusSobDemanda) {
    t.tipoEnvio = kTipoEnvioSobDemanda;
    t.dataInicialEnvio = TnDataHora(TnData::Hoje().SomarMeses(1));
  }
  t.origemTransacao = kOrigem;
  if (std::string(evento) == "S-1005") {
    t.AdicionarDado("CODIGOESTAB", 1);
    t.AdicionarDado("CODIGOOUTEMP", 0);
  }
  t.Gravar();
  return t.CodigoESocialTransacao();
}

std::string Linha(const char* evento, std::int64_t codigo, int status) {
  return std::string(evento) + " " + std::to_string(codigo) + " no status " + std::to_string(status) + ".";
}

}  // namespace

std::string GravarTransacoesPendentesDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  if (!TemTransacao(conexao, "S-1000", kStatusAgendada))
    feito += Linha("S-1000", EmTransacao(conexao, [&] { return Gravar(conexao, "S-1000", kOperacaoAlteracao, kStatusAgendada); }),
                   kStatusAgendada);
  if (!TemTransacao(conexao, "S-1005", kStatusRejeitada)) {
    const std::int64_t codigo = EmTransacao(conexao, [&] {
               const std::int64_t rejeitada = Gravar(conexao, "S-1005", kOperacaoAlteracao, kStatusRejeitada);
               conexao.Executar(
                   "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, "
                   "SEQ, TIPO, DESCRICAO, LOCALIZACAO) VALUES (:E, :T, '1005', 1, 1, :D, :L)",
                   {{"E", kEmpresaPendentes},
                    {"T", rejeitada},
                    {"D", std::string("O estabelecimento informado não está cadastrado para o empregador.")},
                    {"L", std::string("/eSocial/evtTabEstab/infoEstab/alteracao/ideEstab")}});
               return rejeitada;
             });
    feito += std::string(feito.empty() ? "" : "\n") + Linha("S-1005", codigo, kStatusRejeitada);
  }
  // What the on-demand, pending, communication-failure, deleted-unprocessed
  // and server-error lists show.
  for (const int status : {kStatusSobDemanda, kStatusPendenteCadastros, kStatusFalhaComunicacao,
                           kStatusExcluidaNaoProcessada, kStatusErroServidor})
    if (!TemTransacao(conexao, "S-1005", status)) {
      const std::int64_t codigo =
          EmTransacao(conexao, [&] { return Gravar(conexao, "S-1005", kOperacaoAlteracao, status); });
      feito += std::string(feito.empty() ? "" : "\n") + Linha("S-1005", codigo, status);
    }
  return feito;
}

namespace {

const TnRegistroPassoDemo kPassoPendentes({.nome = "Transações pendentes da empresa de demonstração",
                                  .ordem = 310,
                                  .executar = [](TnDMConexao& conexao) {
                                    return GravarTransacoesPendentesDemonstracao(conexao);
                                  }});

}  // namespace

}  // namespace ostrel
