#include "nRuvDMAudIncidIRRF_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvUtilAudIncidIRRF_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAudIncidIRRF_U_test {

using namespace fw;
namespace {

class AuditoriaIRRFTeste : public fw::teste::TnTesteModulo {
 protected:
  static TnValor Sh(int v) { return TnValor(static_cast<std::int16_t>(v)); }

  // A pay item sent and recorded; irrfMensal 1 makes rule 9 suggest 11.
  void Evento(int codigo, const char* estrutura, int tipo, int atual, int local, int irrfMensal = 0) {
    Semear("EVENTO", {{"CODIGOEVENTO", Sh(codigo)},
                      {"DESCREVENTO", TnValor(std::string("Evento ") + std::to_string(codigo))},
                      {"CODIGOESTRUT", TnValor(std::string(estrutura))},
                      {"TIPOEVENTO", Sh(tipo)},
                      {"INCIDESOCIALIRRF", Sh(atual)},
                      {"LOCALINFORMEDIRF", Sh(local)},
                      {"IRRFMENSAL", Sh(irrfMensal)},
                      {"GERARESOCIAL", TnValor(std::string("1"))},
                      {"GRAVAREVENTO", TnValor(std::string("1"))},
                      {"TETOREMUN", TnValor(std::string("0"))}});
  }
  void Historico(int codigo, const char* data, int sequencia, int irrf) {
    Semear("EVENTOHISTORICO", {{"CODIGOEVENTO", Sh(codigo)},
                               {"DATAINICIAL", TnValor(*TnData::LerBR(data))},
                               {"SEQUENCIA", Sh(sequencia)},
                               {"DESCREVENTO", TnValor(std::string("Histórico"))},
                               {"INCIDESOCIALIRRF", Sh(irrf)},
                               {"EVENTOMOTIVOALTERACAO", TnValor(std::string("1"))}});
  }
  std::string Auditoria(int codigo) {
    return Linhas("SELECT LOCALINFORMEDIRF, CODIGOINCIRRF, STATUS, OBSERVACAO FROM AUDINCIDIRRF WHERE CODIGOEVENTO = " +
                  std::to_string(codigo));
  }
};

TEST_P(AuditoriaIRRFTeste, AbrirAuditaOsEventosUmaVez) {
  Evento(4101, "99.05.01", 4, 0, 3);       // no rule: keeps its DIRF location
  Evento(4102, "01.01.01.01", 1, 11, 0, 1);  // rule 9, already 11
  Evento(4103, "01.01.01.02", 1, 0, 0, 1);   // rule 9, carries 0
  Abrir("TnRuvDMAudIncidIRRF");
  EXPECT_EQ(Auditoria(4101), "3,0,0,Verificação OK;");
  EXPECT_EQ(Auditoria(4102).substr(0, 7), "11,11,0");
  EXPECT_EQ(Auditoria(4103).substr(0, 6), "11,0,2");
  const std::string antes = Linhas("SELECT CODIGOEVENTO, STATUS FROM AUDINCIDIRRF ORDER BY 1");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUDINCIDIRRF"), Linhas("SELECT COUNT(*) FROM EVENTO"));
  Abrir("TnRuvDMAudIncidIRRF");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, STATUS FROM AUDINCIDIRRF ORDER BY 1"), antes);
}

// More pay items than one statement of the multi-row insert takes.
TEST_P(AuditoriaIRRFTeste, MuitosEventosNumaCargaSo) {
  for (int codigo = 4200; codigo < 4330; ++codigo) Evento(codigo, "99.05.01", 4, 0, codigo % 7);
  TnRuvUtilAudIncidIRRF::New(Conexao())->CarregaTabela();
  EXPECT_EQ(Linhas("SELECT COUNT(*), SUM(LOCALINFORMEDIRF), MIN(STATUS), MAX(STATUS) FROM AUDINCIDIRRF "
                   "WHERE CODIGOEVENTO BETWEEN 4200 AND 4329"),
            Linhas("SELECT COUNT(*), SUM(LOCALINFORMEDIRF), 0, 0 FROM EVENTO WHERE CODIGOEVENTO BETWEEN 4200 AND 4329"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUDINCIDIRRF"), Linhas("SELECT COUNT(*) FROM EVENTO"));
}

TEST_P(AuditoriaIRRFTeste, CartoesContamATabelaInteiraEFiltramAGrade) {
  Esvaziar({"AUDINCIDIRRF"});
  ExecutarSQLDireto("DELETE FROM EVENTO WHERE CODIGOEVENTO < 5000");
  Evento(4101, "99.05.01", 4, 0, 3);
  Evento(4102, "01.01.01.01", 1, 11, 0, 1);
  Evento(4103, "01.01.01.02", 1, 0, 0, 1);
  ExecutarSQLDireto("DELETE FROM EVENTO WHERE CODIGOEVENTO >= 5000");
  auto& dm = Abrir<TnRuvDMAudIncidIRRF>("TnRuvDMAudIncidIRRF");
  ExecutarSQLDireto("UPDATE AUDINCIDIRRF SET STATUS = 1 WHERE CODIGOEVENTO = 4102");
  dm.Refresh();
  ExecutarAcaoModulo(dm, "FiltroAuditados");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().Filter(), kFiltroAuditados);
  const TValorCards& c = dm.Cards();
  EXPECT_EQ(c.ATodos, 3);
  EXPECT_EQ(c.AAuditado, 1);
  EXPECT_EQ(c.ARevisar + c.ARevisado, 2);
  ExecutarAcaoModulo(dm, "FiltroRevisar");
  EXPECT_EQ(dm.nClientDataSet().Filter(), kFiltroRevisar);
  EXPECT_TRUE(dm.nClientDataSet().Filtered());
  ExecutarAcaoModulo(dm, "FiltroTodos");
  EXPECT_FALSE(dm.nClientDataSet().Filtered());
}

TEST_P(AuditoriaIRRFTeste, SoASugestaoDeUmaDiferencaSeAltera) {
  Evento(4101, "99.05.01", 4, 0, 3);
  Evento(4103, "01.01.01.02", 1, 0, 0, 1);
  auto& dm = Abrir("TnRuvDMAudIncidIRRF");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEVENTO", "4101"}}, {{"LOCALINFORMEDIRF", "11"}}); }),
            kMsgEventoSemDiferencas);
  EXPECT_FALSE(dm.CampoEditavel("CODIGOINCIRRF"));
  EXPECT_FALSE(dm.CampoEditavel("STATUS"));
  ExecutarSQLDireto("UPDATE AUDINCIDIRRF SET STATUS = 1 WHERE CODIGOEVENTO = 4103");
  dm.Refresh();
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEVENTO", "4103"}}, {{"LOCALINFORMEDIRF", "12"}}); }), "");
  EXPECT_EQ(Linhas("SELECT LOCALINFORMEDIRF, STATUS FROM AUDINCIDIRRF WHERE CODIGOEVENTO = 4103"), "12,2;");
}

TEST_P(AuditoriaIRRFTeste, PersistirEscreveASugestaoDaLinhaNoEventoENaVersaoDe2025) {
  Evento(4103, "01.01.01.02", 1, 0, 0, 1);  // history of 2025 in sequences 1 and 2
  Historico(4103, "01/01/1900", 1, 0);
  Historico(4103, "01/01/2025", 1, 0);
  Historico(4103, "01/01/2025", 2, 0);
  Evento(4104, "01.01.01.03", 1, 0, 0, 1);  // history of 1900 only
  Historico(4104, "01/01/1900", 1, 0);
  Historico(4104, "01/01/1900", 2, 0);
  Evento(4105, "01.01.01.04", 1, 0, 0, 1);  // suggestion edited on the screen
  auto& dm = Abrir("TnRuvDMAudIncidIRRF");
  AlterarRegistro(dm, {{"CODIGOEVENTO", "4105"}}, {{"LOCALINFORMEDIRF", "12"}});
  Responder({"OK"});
  ExecutarAcaoModulo(dm, "PersistirAuditoria");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, INCIDESOCIALIRRF FROM EVENTO WHERE CODIGOEVENTO IN (4103, 4104, 4105) "
                   "ORDER BY 1"),
            "4103,11;4104,11;4105,12;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQUENCIA, INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 4103 "
                   "ORDER BY 1, 2"),
            "01/01/1900,1,0;01/01/2025,1,0;01/01/2025,2,11;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQUENCIA, INCIDESOCIALIRRF, TIPOALTERACAOESOCIAL, EVENTOMOTIVOALTERACAO, "
                   "ALTERACAOESOCIAL, DESCREVENTO FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 4104 ORDER BY 1, 2"),
            "01/01/1900,1,0,,1,,Histórico;01/01/1900,2,0,,1,,Histórico;01/01/2025,3,11,2,2,1,Evento 4104;");
  EXPECT_EQ(Linhas("SELECT SEQUENCIA, INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 4105"), "1,12;");
  // Audited again with their new codes; the edited one now differs from the catalogue.
  EXPECT_EQ(Auditoria(4103).substr(0, 7), "11,11,0");
  EXPECT_EQ(Auditoria(4105).substr(0, 7), "11,12,2");
}

TEST_P(AuditoriaIRRFTeste, PersistirSemRevisadosNaoDizNada) {
  Evento(4101, "99.05.01", 4, 0, 3);
  auto& dm = Abrir("TnRuvDMAudIncidIRRF");
  ExecutarSQLDireto("UPDATE AUDINCIDIRRF SET STATUS = 0");
  Responder({});  // a question would fail the case
  ExecutarAcaoModulo(dm, "PersistirAuditoria");
  EXPECT_EQ(Auditoria(4101), "3,0,0,Verificação OK;");
}

TEST_P(AuditoriaIRRFTeste, ReconsultarPerguntaERefazAAuditoria) {
  Evento(4103, "01.01.01.02", 1, 0, 0, 1);
  auto& dm = Abrir("TnRuvDMAudIncidIRRF");
  AlterarRegistro(dm, {{"CODIGOEVENTO", "4103"}}, {{"LOCALINFORMEDIRF", "12"}});
  Responder({"Não"});
  ExecutarAcaoModulo(dm, "ReconsultarEventos");
  EXPECT_EQ(Auditoria(4103).substr(0, 6), "12,0,2");
  Responder({"Sim"});
  ExecutarAcaoModulo(dm, "ReconsultarEventos");
  EXPECT_EQ(Auditoria(4103).substr(0, 6), "11,0,2");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUDINCIDIRRF"), Linhas("SELECT COUNT(*) FROM EVENTO"));
}

// The delivered tax and alimony items sit under the analytic structures the
// tax rule reads, so on the demo the audit suggests the code each carries.
TEST_P(AuditoriaIRRFTeste, ItensPadraoDeImpostoEPensaoSemDiferencaNaDemo) {
  struct Caso {
    int evento;
    const char* estrutura;
    const char* auditoria;  // suggestion, current code, state
  };
  Abrir("TnRuvDMAudIncidIRRF");
  for (const Caso& c : {Caso{70, "98.02.01", "41,41,0"}, Caso{72, "98.02.04", "42,42,0"},
                        Caso{71, "98.03.01", "31,31,0"}, Caso{73, "98.03.03", "32,32,0"},
                        Caso{75, "97.02.01", "51,51,0"}}) {
    EXPECT_EQ(Linhas("SELECT E.CODIGOESTRUT, S.TIPOCONTA FROM EVENTO E JOIN ESTRUTURA S ON S.CODIGOESTRUT = "
                     "E.CODIGOESTRUT WHERE E.CODIGOEVENTO = " + std::to_string(c.evento)),
              std::string(c.estrutura) + ",2;")
        << c.evento;
    EXPECT_EQ(Auditoria(c.evento).substr(0, 8), std::string(c.auditoria) + ",") << c.evento;
  }
}

TEST_P(AuditoriaIRRFTeste, ConsultaMostraASugestaoComoLocalDirf) {
  Evento(4101, "99.05.01", 4, 0, 3);
  auto& consulta = Abrir("TnRuvDCAudIncidIRRFCon");
  EXPECT_EQ(consulta.GetDefinicao("LOCALINFORMEDIRF").DisplayLabel(), "Local Dirf/Informe");
  EXPECT_FALSE(consulta.GetDefinicao("LOCALINFORMEDIRF").NomesValores().Itens().empty());
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(AuditoriaIRRFTeste);

}  // namespace
}  // namespace nRuvDMAudIncidIRRF_U_test
}  // namespace corvane
