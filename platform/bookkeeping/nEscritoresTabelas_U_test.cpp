#include "nEscritoresTabelas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCompactacaoXML_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"

namespace bookkeeping {
namespace nEscritoresTabelas_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The suite's tables with the demo company.
class EscritoresTabelasTeste : public teste::TnTesteEscritor {
 protected:
  static void SetUpTestSuite() { teste::GarantirTabelasTransacao(); }
};

TEST_P(EscritoresTabelasTeste, S1000DaEmpresaDemonstracaoValidaNasTresOperacoes) {
  for (int operacao : {kOperacaoInclusao, kOperacaoAlteracao, kOperacaoExclusao}) {
    SCOPED_TRACE(operacao);
    const std::string xml = Gerar("S-1000", operacao);
    EXPECT_THAT(xml, HasSubstr("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
    EXPECT_THAT(xml, HasSubstr("<idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"));
    EXPECT_THAT(xml, HasSubstr("<tpAmb>2</tpAmb>"));
    EXPECT_THAT(xml, HasSubstr("Id=\"" + controle_.GetIdEvento() + "\""));
    EXPECT_EQ(controle_.GetIdEvento().substr(0, 17), "ID112345678000000");
    if (operacao == kOperacaoExclusao) {
      EXPECT_THAT(xml, Not(HasSubstr("infoCadastro")));
    } else {
      EXPECT_THAT(xml, HasSubstr("<classTrib>99</classTrib><indDesFolha>0</indDesFolha><indOptRegEletron>0"));
    }
  }
}

TEST_P(EscritoresTabelasTeste, S1005DoEstabelecimentoValida) {
  const std::string xml = Gerar("S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}});
  EXPECT_THAT(xml, HasSubstr("<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><iniValid>2024-01</iniValid>"));
  EXPECT_THAT(xml, HasSubstr("<dadosEstab><cnaePrep>6201501</cnaePrep></dadosEstab>"));
  Gerar("S-1005", kOperacaoExclusao, {{"CODIGOESTAB", 1}});

  controle_.SetChaveEvento({{"CODIGOESTAB", 9}});  // gone: nothing to send
  EXPECT_EQ(controle_.GerarXML(100, "S-1005", kOperacaoInclusao), "");
  controle_.SetChaveEvento({});
  EXPECT_THROW(controle_.GerarXML(100, "S-1005", kOperacaoInclusao), EnGeracaoXML);
}

// The GILRAT group goes only where a process sets the RAT or the FAP, with the
// process; it validates against the layout.
TEST_P(EscritoresTabelasTeste, S1005ComAliquotasDeProcessoLevaOGrupoGilrat) {
  for (const char* sql : {
           "UPDATE CFGESTABRUV SET CODIGOTABGPS = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCACRESCFAP) VALUES (1, 1, '2023-01-01', 1)",
       })
    ExecutarSQLDireto(Conexao(), sql);
  EXPECT_THAT(Gerar("S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}}), Not(HasSubstr("aliqGilrat")))
      << "an establishment of a CNPJ with the official FAP leaves the group out";

  for (const char* sql : {
           "INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROC) "
           "VALUES (1, 7, '00012345620234036100')",
           "INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROC) "
           "VALUES (1, 8, '12345678901234567')",
           "INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP) "
           "VALUES (1, 7, '01')",
           "UPDATE GPS SET CODIGOPROCESSOJUDADMRAT = 7, PERCRATCOMPROC = 1, CODIGOPROCESSOJUDADMFAP = 8, "
           "PERCFAPCOMPROC = 0.85",
       })
    ExecutarSQLDireto(Conexao(), sql);
  EXPECT_THROW(Gerar("S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}}), EnGeracaoXML)
      << "the FAP process has no suspension code";
  ExecutarSQLDireto(Conexao(),
                    "INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP) "
                    "VALUES (1, 8, '2')");
  const std::string xml = Gerar("S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}});
  EXPECT_THAT(xml, HasSubstr("<aliqGilrat><aliqRat>1</aliqRat><fap>0.8500</fap>"
                             "<procAdmJudRat><tpProc>2</tpProc><nrProc>00012345620234036100</nrProc>"
                             "<codSusp>1</codSusp></procAdmJudRat>"
                             "<procAdmJudFap><tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"
                             "<codSusp>2</codSusp></procAdmJudFap></aliqGilrat>"));

  ExecutarSQLDireto(Conexao(), "UPDATE GPS SET PERCFAPCOMPROC = 2.5");
  EXPECT_THROW(Gerar("S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}}), EnGeracaoXML);
}

TEST_P(EscritoresTabelasTeste, EventoValidadoEhGravadoAssinadoECompactado) {
  Gerar("S-1000", kOperacaoInclusao);
  controle_.GravarXMLAssinado(Conexao(), 100);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 100), controle_.XMLAssinado());
  EXPECT_TRUE(XmlComAssinatura(LerXMLTransacao(Conexao(), 1, 100)));
}

TEST_P(EscritoresTabelasTeste, CampoObrigatorioAusenteFalhaNaValidacaoENadaEhGravado) {
  ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALCFG SET CLASSIFTRIB = NULL WHERE CODIGOEMPRESA = 1");
  eSocialRuv(Contexto()).AtualizarEmpresas();
  controle_.GerarXML(100, "S-1000", kOperacaoInclusao);
  controle_.AssinarXML("S-1000");
  try {
    controle_.Validar();
    FAIL() << "validou sem classTrib";
  } catch (const EnValidacaoXML& e) {
    EXPECT_THAT(e.what(), HasSubstr("evtInfoEmpregador.xsd"));
    EXPECT_THAT(e.what(), HasSubstr("classTrib"));
  }
  EXPECT_THROW(controle_.GravarXMLAssinado(Conexao(), 100), EnValidacaoXML);
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "ESOCIALXML", "*"), 0);
}

TEST_P(EscritoresTabelasTeste, ErrosDosDadosNomeiamEmpresaEventoECampo) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  for (const Caso& c : {
           Caso{"DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1",
                "A empresa 1 não tem configuração do eSocial (ESOCIALCFG) em vigor para o evento S-1000."},
           Caso{"UPDATE ESTAB SET INSCRFEDERAL = '12.345' WHERE CODIGOEMPRESA = 1",
                "Empresa 1, evento S-1000: campo ESTAB.INSCRFEDERAL da matriz não informado ou inválido."},
           Caso{"UPDATE ESTAB SET TIPOINSCR = 3 WHERE CODIGOEMPRESA = 1",
                "Empresa 1, evento S-1000: campo ESTAB.TIPOINSCR da matriz não é CNPJ nem CPF."}}) {
    SCOPED_TRACE(c.sql);
    Conexao().StartTransaction();
    ExecutarSQLDireto(Conexao(), c.sql);
    eSocialRuv(Contexto()).AtualizarEmpresas();
    try {
      controle_.GerarXML(100, "S-1000", kOperacaoInclusao);
      ADD_FAILURE() << "gerou";
    } catch (const EnGeracaoXML& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    Conexao().RollBack();
  }
}

// The Id is drawn anew for each generation: the rest must be the same.
std::string SemIdEvento(std::string xml, const std::string& id) {
  for (std::size_t i = xml.find(id); i != std::string::npos; i = xml.find(id)) xml.replace(i, id.size(), "ID");
  return xml;
}

TEST_P(EscritoresTabelasTeste, GeradoAssinadoEEmTextoSaoOMesmoEvento) {
  controle_.GerarXMLAssinado(100, "S-1000", kOperacaoInclusao, "/saida");
  EXPECT_TRUE(controle_.Validado());
  EXPECT_TRUE(XmlComAssinatura(controle_.XMLAssinado()));
  EXPECT_EQ(controle_.NomeArquivo(), "/saida/S-1000_1_100.xml");
  const std::string assinado = SemIdEvento(controle_.XMLAssinado(), controle_.GetIdEvento());
  const std::string texto = controle_.GetXMLCloud("S-1000", 100, kOperacaoInclusao);
  EXPECT_TRUE(controle_.Validado());
  EXPECT_EQ(SemIdEvento(texto, controle_.GetIdEvento()), assinado);
  EXPECT_EQ(TnControleXMLBase::PegarNomeArquivo(3, "R-4010", 7, ""), "R-4010_3_7.xml");
}

TEST_P(EscritoresTabelasTeste, GerarAssinadoFalhaSemEventoOuForaDoLeiaute) {
  EXPECT_THROW(controle_.GerarXMLAssinado(100, "S-2400", kOperacaoInclusao, ""), EnGeracaoXML);  // no writer
  EXPECT_TRUE(controle_.NomeArquivo().empty());
  ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALCFG SET CLASSIFTRIB = NULL WHERE CODIGOEMPRESA = 1");
  eSocialRuv(Contexto()).AtualizarEmpresas();
  EXPECT_THROW(controle_.GetXMLCloud("S-1000", 100, kOperacaoInclusao), EnValidacaoXML);
  EXPECT_FALSE(controle_.Validado());
}

// The validity "Alterar Operação e Validade" leaves on the transaction is the
// one the event carries: iniValid of an inclusion, novaValidade of an alteração.
TEST_P(EscritoresTabelasTeste, ValidadeDaTransacaoVaiNoEvento) {
  struct Caso {
    const char* evento;
    int operacao;
    const char* esperado;
  };
  teste::InserirTransacao(Conexao(), 1, 100, "S-1000", kStatusAgendada);
  ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2026-07-01' WHERE CODIGOEMPRESA = 1 "
                               "AND CODIGOESOCIALTRANSACAO = 100");
  for (const Caso& c : {Caso{"S-1000", kOperacaoInclusao, "<idePeriodo><iniValid>2026-07</iniValid></idePeriodo>"},
                        Caso{"S-1000", kOperacaoAlteracao,
                             "<idePeriodo><iniValid>2024-01</iniValid></idePeriodo><infoCadastro>"},
                        Caso{"S-1000", kOperacaoAlteracao,
                             "</infoCadastro><novaValidade><iniValid>2026-07</iniValid></novaValidade>"},
                        Caso{"S-1005", kOperacaoInclusao, "<iniValid>2026-07</iniValid></ideEstab>"},
                        Caso{"S-1005", kOperacaoAlteracao,
                             "</dadosEstab><novaValidade><iniValid>2026-07</iniValid></novaValidade>"},
                        Caso{"S-1005", kOperacaoExclusao, "<iniValid>2026-07</iniValid></ideEstab></exclusao>"}}) {
    SCOPED_TRACE(std::string(c.evento) + " " + std::to_string(c.operacao));
    EXPECT_THAT(Gerar(c.evento, c.operacao, {{"CODIGOESTAB", 1}}), HasSubstr(c.esperado));
  }
  // The same validity as the registry's: no novaValidade.
  ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2024-01-01'");
  EXPECT_THAT(Gerar("S-1000", kOperacaoAlteracao), Not(HasSubstr("novaValidade")));
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresTabelasTeste);

TEST(EscritorBase, NumeroJudicialConfereOsDigitosNacionais) {
  EXPECT_TRUE(NumeroJudicialValido("00012345420254036100"));
  EXPECT_FALSE(NumeroJudicialValido("00012342020254036100"));  // 98 - (...) is 54, not 20
  EXPECT_FALSE(NumeroJudicialValido("0001234542025403610"));
  EXPECT_FALSE(NumeroJudicialValido("0001234542025403610X"));
}

TEST(EscritorBase, FormasDosValores) {
  EXPECT_EQ(ValorESocial(TnDecimal(3000)), "3000.00");
  EXPECT_EQ(ValorReinf(TnDecimal::DeTexto("3000.5")), "3000,50");
  EXPECT_EQ(DataESocial(TnData::DeAnoMesDia(2024, 2, 9)), "2024-02-09");
  EXPECT_EQ(MesAno(TnData::DeAnoMesDia(2024, 2, 9)), "2024-02");
  EXPECT_EQ(PeriodoApuracao(TnData::DeAnoMesDia(2024, 2, 9), true), "2024");
  EXPECT_EQ(DoisDigitos(0), "00");
  EXPECT_EQ(DoisDigitos(9), "09");
  EXPECT_EQ(SemZerosEsquerda("0012"), "12");
  EXPECT_EQ(SemZerosEsquerda("00"), "0");
  EXPECT_EQ(SoDigitos("12.345.678/0001-95"), "12345678000195");
}

TEST(EscritoresTabelas, InscricoesDaSuiteNoESocial) {
  EXPECT_EQ(TipoInscricaoESocial(1), 2);
  EXPECT_EQ(TipoInscricaoESocial(2), 1);
  EXPECT_EQ(TipoInscricaoESocial(3), 4);
  EXPECT_EQ(TipoInscricaoESocial(9), 0);
  EXPECT_EQ(InscricaoEmpregador(1, "12.345.678/0001-95"), "12345678");
  EXPECT_EQ(InscricaoEmpregador(2, "123.456.789-09"), "12345678909");
  EXPECT_EQ(InscricaoEmpregador(1, "123.456.789-09"), "");
}

}  // namespace
}  // namespace nEscritoresTabelas_U_test
}  // namespace bookkeeping
