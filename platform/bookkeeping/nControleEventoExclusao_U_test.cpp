#include "nControleEventoExclusao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nControleEventoS3000_U.h"
#include "nESocialCfg_U.h"
#include "nESocialEventoS2206_U.h"
#include "nESocialTransacao_U.h"
#include "nGravarEventoS1210_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"

namespace bookkeeping {
namespace nControleEventoExclusao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

class ControleEventoExclusaoTeste : public teste::TnTesteExclusao {
 protected:
  TnESocial& ESocial() { return eSocialRuv(Contexto()); }
  // A S-1210 of the month of `compet` for the CPF, in a status.
  void Pagamento(std::int64_t codigo, int status, TnData compet, const char* cpf) {
    Transacao(codigo, "S-1210", status, "1.1.0000000000000000021");
    Conexao().Executar("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) "
                       "VALUES (1, :T, :C, :F)",
                       {{"T", codigo}, {"C", compet}, {"F", std::string(cpf)}});
  }
  // A S-2206 of contract 5 taking effect on `inicio`, sent with the worker's CPF.
  void Alteracao(std::int64_t codigo, int status, TnData inicio) {
    Transacao(codigo, "S-2206", status, "1.1.0000000000000000022");
    Conexao().Executar("INSERT INTO ESOCIALDADOSS2206 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                       "DATAINICIAL) VALUES (1, :T, 5, :D)",
                       {{"T", codigo}, {"D", inicio}});
    GravarXMLTransacao(Conexao(), 1, codigo,
                       "<eSocial><evtAltContratual><ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo>"
                       "</evtAltContratual></eSocial>");
  }
  std::int64_t Excluir(std::int64_t codigo, const char* evento, const std::string& cpf = {}) {
    TnOperacaoESocial operacao;
    operacao.codigoEmpresa = 1;
    operacao.tabela = "RESCISÃO";
    operacao.descricao = "Exclusão Manual Pela Rescisão";
    TnTransacaoAnterior anterior;
    anterior.codigoESocialTransacao = codigo;
    anterior.status = kStatusProcessado;
    anterior.evento = evento;
    anterior.texto = "0";
    anterior.cpf = cpf;
    return TnRuveSocialControleEventoExclusao::New(operacao, anterior)->Executar(ESocial());
  }
};

TEST_P(ControleEventoExclusaoTeste, PagamentoProcessadoDoMesPeloCPF) {
  const TnData fevereiro = TnData::DeAnoMesDia(2025, 2, 1);
  Pagamento(30, kStatusAgendada, fevereiro, "123.456.789-09");             // not processed yet
  Pagamento(31, kStatusProcessado, fevereiro, "123.456.789-09");
  Pagamento(32, kStatusProcessado, fevereiro, "98765432100");              // another worker
  Pagamento(33, kStatusProcessado, TnData::DeAnoMesDia(2025, 3, 1), "12345678909");  // another month
  struct Caso {
    const char* nome;
    const char* cpf;
    TnData dia;
    std::int64_t codigo;
  };
  const std::vector<Caso> casos{
      {"CPF com pontuação, qualquer dia do mês", "12345678909", TnData::DeAnoMesDia(2025, 2, 28), 31},
      {"outro trabalhador", "98765432100", fevereiro, 32},
      {"outro mês", "12345678909", TnData::DeAnoMesDia(2025, 3, 15), 33},
      {"sem pagamento no mês", "12345678909", TnData::DeAnoMesDia(2025, 1, 31), 0},
      {"sem CPF", "", fevereiro, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TnRuveSocialGravarEventoS1210::PegarTransacao1210(Conexao(), 1, c.cpf, c.dia), c.codigo);
  }
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 15 WHERE CODIGOESOCIALTRANSACAO = 31");
  EXPECT_EQ(TnRuveSocialGravarEventoS1210::PegarTransacao1210(Conexao(), 1, "12345678909", fevereiro), 31);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = 31");
  EXPECT_EQ(TnRuveSocialGravarEventoS1210::PegarTransacao1210(Conexao(), 1, "12345678909", fevereiro), 0);
}

TEST_P(ControleEventoExclusaoTeste, ExclusaoDoPagamentoGravaS3000Valido) {
  Pagamento(31, kStatusProcessado, TnData::DeAnoMesDia(2025, 2, 1), "123.456.789-09");
  const std::int64_t s3000 = Excluir(31, "S-1210");
  ASSERT_GT(s3000, 0);
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOEXC, CPFFUNC FROM ESOCIALDADOSS3000 WHERE CODIGOESOCIALTRANSACAO = " +
                   std::to_string(s3000)),
            "31,123.456.789-09;");
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS, OPERACAO, ORIGEMTRANSACAO FROM ESOCIALTRANSACAO "
                   "WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(s3000)),
            "S-3000,0,1,RESCISÃO: Exclusão Manual Pela Rescisão;");
  const std::string xml = Gerar("S-3000", s3000);  // signed and validated against the schema
  EXPECT_THAT(xml, HasSubstr("<infoExclusao><tpEvento>S-1210</tpEvento><nrRecEvt>1.1.0000000000000000021</nrRecEvt>"
                             "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"));
  // Asked again while the first exclusion is on its way: nothing more.
  EXPECT_EQ(Excluir(31, "S-1210"), 0);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "1;");
}

TEST_P(ControleEventoExclusaoTeste, AlteracaoDaProrrogacaoPelaData) {
  const TnData fim1 = TnData::DeAnoMesDia(2025, 3, 2);
  Alteracao(40, kStatusProcessado, fim1.SomarDias(1));
  Alteracao(41, kStatusAgendada, fim1);                       // not processed
  Alteracao(42, kStatusProcessado, TnData::DeAnoMesDia(2025, 1, 10));  // an earlier alteration
  struct Caso {
    const char* nome;
    TnData de, ate;
    std::int64_t codigo;
  };
  const std::vector<Caso> casos{{"o dia seguinte ao primeiro prazo", fim1, fim1.SomarDias(1), 40},
                                {"só o último dia do prazo", fim1, fim1, 0},
                                {"a alteração anterior", TnData::DeAnoMesDia(2025, 1, 10),
                                 TnData::DeAnoMesDia(2025, 1, 10), 42}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TnRuveSocialGravarEventoS2206::PegarTransacao2206(Conexao(), 1, 5, c.de, c.ate), c.codigo);
  }
  EXPECT_EQ(TnRuveSocialGravarEventoS2206::PegarTransacao2206(Conexao(), 1, 6, fim1, fim1.SomarDias(1)), 0);
}

TEST_P(ControleEventoExclusaoTeste, ExclusaoDaAlteracaoPeloCPFDoEnvio) {
  Alteracao(40, kStatusProcessado, TnData::DeAnoMesDia(2025, 3, 3));
  const std::int64_t s3000 = Excluir(40, "S-2206");
  ASSERT_GT(s3000, 0);
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOEXC, CPFFUNC, CODIGOFUNCCONTR FROM ESOCIALDADOSS3000 "
                   "WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(s3000)),
            "40,12345678909,5;");
  EXPECT_THAT(Gerar("S-3000", s3000), HasSubstr("<tpEvento>S-2206</tpEvento><nrRecEvt>1.1.0000000000000000022"));
}

TEST_P(ControleEventoExclusaoTeste, TransacaoQueNaoSeExcluiNaoGravaNada) {
  Alteracao(40, kStatusProcessado, TnData::DeAnoMesDia(2025, 3, 3));
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET RECIBO = NULL WHERE CODIGOESOCIALTRANSACAO = 40");
  Alteracao(41, kStatusAgendada, TnData::DeAnoMesDia(2025, 3, 4));
  for (std::int64_t codigo : {40, 41, 99}) {
    SCOPED_TRACE(codigo);
    EXPECT_THROW(Excluir(codigo, "S-2206"), EnExclusaoEvento);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(ControleEventoExclusaoTeste);

}  // namespace
}  // namespace nControleEventoExclusao_U_test
}  // namespace bookkeeping
