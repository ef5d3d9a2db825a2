#include "nDemoAreaTrabalhoeSocial_U.h"

#include <cstdint>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaDemoAreaTrabalho = 1;
constexpr const char* kOrigemDemoAreaTrabalho = "Demonstração da área de trabalho: processada há dois meses";

bool TemLinhaDemoAreaTrabalho(TnDMConexao& conexao, const char* sql, const TnParametros& p = {}) {
  return !conexao.Abrir(sql, p, 1)->IsEmpty();
}

}  // namespace

std::string GravarAreaTrabalhoeSocialDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  if (TemLinhaDemoAreaTrabalho(conexao, "SELECT 1 FROM ESOCIALCFGSERVICO WHERE CODIGOESOCIALCFGSERVICO = 1 AND ATIVO = '1'")) {
    conexao.Executar("UPDATE ESOCIALCFGSERVICO SET ATIVO = '0' WHERE CODIGOESOCIALCFGSERVICO = 1");
    feito += "Serviço do monitor de transmissão pausado.\n";
  }
  if (!TemLinhaDemoAreaTrabalho(conexao, "SELECT 1 FROM INSTANCIASERVICOESOCIALREINF")) {
    conexao.Executar(
        "INSERT INTO INSTANCIASERVICOESOCIALREINF (CODIGOINSTANCIA, NOMEINSTANCIA, STATUSSERVICOESCRITURACAO) "
        "VALUES (1, :NOME, 1)",
        {{"NOME", std::string("Serviço eSocial/Reinf da demonstração")}});
    feito += "Instância do serviço eSocial/Reinf em execução.\n";
  }
  const TnParametros antiga{{"E", kEmpresaDemoAreaTrabalho}, {"O", std::string(kOrigemDemoAreaTrabalho)}};
  if (!TemLinhaDemoAreaTrabalho(conexao,
                                "SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND ORIGEMTRANSACAO = :O",
                                antiga)) {
    const std::int64_t codigo = EmTransacao(conexao, [&] {
      TnESocialTransacao t(conexao, kEmpresaDemoAreaTrabalho);
      t.evento = "S-1005";
      t.operacao = kOperacaoAlteracao;
      t.status = kStatusProcessado;
      t.origemTransacao = kOrigemDemoAreaTrabalho;
      t.AdicionarDado("CODIGOESTAB", 1);
      t.AdicionarDado("CODIGOOUTEMP", 0);
      t.Gravar();
      conexao.Executar(
          "UPDATE ESOCIALTRANSACAO SET DATAHORALCTO = :D WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
          {{"D", TnDataHora(TnData::Hoje().SomarMeses(-2))},
           {"E", kEmpresaDemoAreaTrabalho},
           {"T", t.CodigoESocialTransacao()}});
      return t.CodigoESocialTransacao();
    });
    feito += "S-1005 " + std::to_string(codigo) + " processada há dois meses.\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the monitor's demonstration run (which reads the paused service).
const TnRegistroPassoDemo kPassoAreaTrabalhoeSocial({.nome = "Área de trabalho eSocial da empresa de demonstração",
                                                     .ordem = 330,
                                                     .executar = GravarAreaTrabalhoeSocialDemonstracao});

}  // namespace

}  // namespace ostrel
