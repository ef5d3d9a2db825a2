#include "nRuvDPEFDReinfGerarEventosIniciais_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfGerarEventosIniciais_U_test {
namespace {

using fw::TnValor;

class ReinfEventosIniciaisTeste : public fw::teste::TnTesteModulo {
 protected:
  // The messages of one run for the selection.
  std::string Gerar(const std::string& empresas) {
    report::TnSubProcesso p("TnRuvDPEFDReinfGerarEventosIniciais");
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCodigoEmpresa", empresas);
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  // "event,operation,status,bookkeeping;" of the company's EFD-Reinf initial transactions.
  std::string Transacoes(int empresa) {
    return Linhas("SELECT EVENTO, OPERACAO, STATUS, ESCRITURACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " +
                  std::to_string(empresa) + " AND ESCRITURACAO = 2 AND OPERACAO = 5 ORDER BY CODIGOESOCIALTRANSACAO");
  }
  // A second company, configured for EFD-Reinf unless told otherwise.
  void SegundaEmpresa(int codigo, bool configurada = true, int tipoInscr = 2, const char* cpfCno = nullptr) {
    Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(codigo)}, {"NOMEEMPRESA", TnValor(std::string("Filial Teste"))}});
    std::map<std::string, TnValor> estab{{"CODIGOEMPRESA", TnValor(codigo)},
                                         {"CODIGOESTAB", TnValor(1)},
                                         {"NOMEESTAB", TnValor(std::string("Filial Teste"))},
                                         {"TIPOINSCR", TnValor(tipoInscr)}};
    if (cpfCno) estab["CPFRESPCNO"] = TnValor(std::string(cpfCno));
    Semear("ESTAB", estab);
    if (configurada)
      Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(codigo)},
                            {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))},
                            {"VERSAOLEIAUTEREINF", TnValor(std::string("v2_01_02"))}});
  }
  static bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
  }
  static int Ocorrencias(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) ++n;
    return n;
  }
};

TEST(ReinfLeiauteRegras, VersaoDesde2101) {
  struct Caso {
    const char* versao;
    bool desde;
  };
  for (const Caso& c : {Caso{"v2_01_02", true}, Caso{"2.01.01", true}, Caso{"2.1.1", true}, Caso{"", true},
                        Caso{"v2_01_00", false}, Caso{"1.05.01", false}, Caso{"v1_04_00", false}})
    EXPECT_EQ(LeiauteReinfDesde(c.versao, 2, 1, 1), c.desde) << c.versao;
  EXPECT_THROW(LeiauteReinfDesde("versão", 2, 1, 1), std::invalid_argument);
}

// The demo company records its R-1000, an R-1050 for each of its two linked
// entities and its R-1070 in one run, each an initial load waiting to be
// sent, with its key rows; recording the R-1000
// marks it started, so a second run warns once per event and records nothing.
TEST_P(ReinfEventosIniciaisTeste, DemoGeraOsTresEventosEDepoisAvisa) {
  const std::string primeira = Gerar("1");
  EXPECT_TRUE(Contem(primeira, "Eventos R-1000 Gerados: 1")) << primeira;
  EXPECT_TRUE(Contem(primeira, "Eventos R-1050 Gerados: 2")) << primeira;
  EXPECT_TRUE(Contem(primeira, "Eventos R-1070 Gerados: 1")) << primeira;
  EXPECT_EQ(Transacoes(1), "R-1000,5,0,2;R-1050,5,0,2;R-1050,5,0,2;R-1070,5,0,2;");
  EXPECT_EQ(Linhas("SELECT D.CAMPO, D.VALOR FROM ESOCIALDADOS D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = "
                   "'R-1000' AND T.OPERACAO = 5 AND D.CAMPO = 'CODIGOESTAB'"),
            "CODIGOESTAB,1;");
  EXPECT_EQ(Linhas("SELECT D.VALOR FROM ESOCIALDADOS D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = "
                   "'R-1070' AND T.OPERACAO = 5 AND D.CAMPO = 'CODIGOPROCESSOJUDADM'"),
            "3;");
  EXPECT_EQ(Linhas("SELECT GEROUINICIAISREINF FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1"), "1;");

  const std::string segunda = Gerar("1");
  for (const char* evento : {"R-1000", "R-1050", "R-1070"}) {
    EXPECT_EQ(Ocorrencias(segunda, std::string("Evento Inicial ") + evento + " já foi gerado!"), 1) << segunda;
    EXPECT_TRUE(Contem(segunda, std::string("Eventos ") + evento + " Gerados: 0")) << segunda;
  }
  EXPECT_TRUE(Contem(segunda, "1 - Empresa Demonstração")) << segunda;
  EXPECT_EQ(Transacoes(1), "R-1000,5,0,2;R-1050,5,0,2;R-1050,5,0,2;R-1070,5,0,2;");
}

// A started company with three entities is warned once for R-1050, while a
// company not started with three entities gets three transactions.
TEST_P(ReinfEventosIniciaisTeste, UmAvisoPorEmpresaETresEntidadesTresTransacoes) {
  SegundaEmpresa(2);
  for (const char* cnpj : {"22.333.444/0001-01", "22.333.444/0001-02"})
    Semear("ENTIDADELIGADA", {{"CODIGOEMPRESA", TnValor(1)}, {"INSCRFEDERAL", TnValor(std::string(cnpj))}});
  for (const char* cnpj : {"33.444.555/0001-01", "33.444.555/0001-02", "33.444.555/0001-03"})
    Semear("ENTIDADELIGADA", {{"CODIGOEMPRESA", TnValor(2)}, {"INSCRFEDERAL", TnValor(std::string(cnpj))}});
  Conexao().Executar("UPDATE ESOCIALCFG SET GEROUINICIAISREINF = '1' WHERE CODIGOEMPRESA = 1");
  const std::string texto = Gerar("1;2");
  EXPECT_EQ(Ocorrencias(texto, "Evento Inicial R-1050 já foi gerado!"), 1) << texto;
  EXPECT_EQ(Ocorrencias(texto, "Evento Inicial R-1000 já foi gerado!"), 1) << texto;
  EXPECT_TRUE(Contem(texto, "Eventos R-1050 Gerados: 3")) << texto;
  EXPECT_TRUE(Contem(texto, "Eventos R-1000 Gerados: 1")) << texto;
  EXPECT_EQ(Transacoes(1), "");
  EXPECT_EQ(Transacoes(2), "R-1000,5,0,2;R-1050,5,0,2;R-1050,5,0,2;R-1050,5,0,2;");
}

// One main establishment of kind CNO without the responsible's CPF stops
// the recording for every selected company; with the CPF it records.
TEST_P(ReinfEventosIniciaisTeste, CNOSemCPFNaoGravaNadaParaNenhumaEmpresa) {
  SegundaEmpresa(2, true, 3);
  const std::string texto = Gerar("1;2");
  EXPECT_TRUE(Contem(texto, kMsgCNOSemCPFReinf)) << texto;
  EXPECT_FALSE(Contem(texto, "Gerados")) << texto;
  EXPECT_EQ(Transacoes(1), "");
  EXPECT_EQ(Transacoes(2), "");
  Conexao().Executar("UPDATE ESTAB SET CPFRESPCNO = '12345678909' WHERE CODIGOEMPRESA = 2");
  EXPECT_TRUE(Contem(Gerar("1;2"), "Eventos R-1000 Gerados: 2"));
}

// Before layout 2.1.01 the R-1050 step is skipped without a word; a process
// whose indicators are all 14, or that has none, gives no R-1070; a company
// without configuration gives no line, and the summaries still appear.
TEST_P(ReinfEventosIniciaisTeste, LeiauteAntigoIndicativo14ESemConfiguracao) {
  Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEREINF = 'v1_05_01' WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE PROCESSOJUDADMINDICSUSP SET INDSUSP = '14' WHERE CODIGOEMPRESA = 1");
  Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPROCESSOJUDADM", TnValor(91)},
                            {"NUMEROPROC", TnValor(std::string("91"))},
                            {"MATPROC", TnValor(1)}});
  SegundaEmpresa(3, false);
  const std::string texto = Gerar("1;3");
  EXPECT_FALSE(Contem(texto, "R-1050")) << texto;
  EXPECT_TRUE(Contem(texto, "Eventos R-1000 Gerados: 1")) << texto;
  EXPECT_TRUE(Contem(texto, "Eventos R-1070 Gerados: 0")) << texto;
  EXPECT_FALSE(Contem(texto, "3 - Filial Teste")) << texto;
  EXPECT_EQ(Transacoes(1), "R-1000,5,0,2;");
  EXPECT_EQ(Transacoes(3), "");
}

// A failure is told and leaves nothing recorded.
TEST_P(ReinfEventosIniciaisTeste, FalhaDesfazTudoEAvisa) {
  Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEREINF = 'nenhuma' WHERE CODIGOEMPRESA = 1");
  const std::string texto = Gerar("1");
  EXPECT_TRUE(Contem(texto, std::string(kMsgFalhaEventosIniciaisReinf) + "Versão do leiaute do EFD-Reinf inválida"))
      << texto;
  EXPECT_EQ(Transacoes(1), "");
}

TAVIREL_NOS_DOIS_MOTORES(ReinfEventosIniciaisTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfGerarEventosIniciais_U_test
}  // namespace ostrel
