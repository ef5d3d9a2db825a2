// Batch assembly on fixtures of scheduled transactions whose (unsigned)
// event XML is stored, with the company's certificate: the kind chosen, the
// batches made and their rows, the limits, the failures; and the XML step
// followed by the batch step end to end. Every envelope made validates
// against its official layout.
#include "nEnvioLoteEventoCriarLote_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nEnvioLoteEventoBuscarEventoOrdenado_U.h"
#include "nGeracaoXMLEvento_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/testsupport/nEscritoresTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nEnvioLoteEventoCriarLote_U_test {
namespace {

namespace fs = std::filesystem;

// The number also stands as a literal 1 in the SQL of SetUp and Maximo and in the expected
// messages ("da empresa 1"), so a new value has to be changed there too.
constexpr int kEmpresa = 1;

// The process id in the name keeps test processes running at the same time out of each other's key
// and certificate files. The name is fixed on the first call; creating a folder that already
// exists does nothing.
std::string PastaTesteLote() {
  static const std::string pasta = (fs::path(::testing::TempDir()) / ("lote_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

// Holds the database fixtures and the helpers that run the steps. TipoCon() goes into the file
// names so that runs on different connection types do not share a key or a certificate.
class EnvioLoteEventoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // The base class may skip the test. Returning here keeps the SQL below from running then, and
    // TearDown copes with the null escritores_.
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (PastaTesteLote() + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    // GeracaoXMLEDepoisLote generates events of these two kinds. The other tests store ready XML
    // through Pronta.
    escritores_ = std::make_unique<bookkeeping::teste::TnEscritoresSubstitutos>(std::vector<std::string>{"S-1005", "S-2200"});
    // The XML and return rows go before the ESOCIALTRANSACAO rows they refer to by code.
    for (const char* t : {"ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ESOCIALTRANSACAO", "ESOCIALCERTIFICADO"})
      fw::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
    bookkeeping::teste::InserirConfiguracaoESocial(Contexto().Conexao(), kEmpresa);
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET TIPOINSC = 1, INSCRFEDERAL = '12345678000199' WHERE CODIGOEMPRESA = 1");
    // The row was changed by direct SQL, so the configuration object is reloaded before a step
    // reads it.
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    bookkeeping::teste::GravarCertificadoTeste(Contexto().Conexao(), kEmpresa,
                                               PastaTesteLote() + "/" + std::to_string(TipoCon()));
  }
  void TearDown() override {
    escritores_.reset();
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    fw::teste::TnTesteModulo::TearDown();
  }
  // Clears the transactions between the cases of one test. The configuration and the certificate
  // stay, so whatever a case changes in them carries over to the next case.
  void Limpar() {
    for (const char* t : {"ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ESOCIALTRANSACAO"})
      fw::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  }
  // Sets the company's batch size limit in KB and reloads the configuration, without which the
  // step would go on with the earlier limit.
  void Maximo(int kb) {
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET TAMANHOMAXLOTE = :K WHERE CODIGOEMPRESA = 1", {{"K", kb}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // A scheduled transaction whose unsigned event is stored (padding: a
  // comment of that many characters makes it larger).
  void Pronta(std::int64_t codigo, const std::string& evento, std::size_t enchimento = 0) {
    // From here on the code is the shifted one: 1 becomes 900001, the literal that some SQL texts
    // below use.
    codigo = Codigo(codigo);
    bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, codigo, evento, 0);
    // The XML is the S-1000 sample whatever evento says; the kind lies in the row alone. The
    // sequence number changes with each call, so two fixtures do not store the same XML.
    std::string xml = bookkeeping::teste::AmostraS1000(bookkeeping::teste::TnEscritoresSubstitutos::ProximaSequencia());
    // The padding goes in as an XML comment, which layout validation ignores, so a larger event
    // still gives a valid envelope. The sample must contain <ideEvento>, since insert throws when
    // find returns npos.
    if (enchimento) xml.insert(xml.find("<ideEvento>"), "<!--" + std::string(enchimento, 'x') + "-->");
    bookkeeping::GravarXMLTransacao(Contexto().Conexao(), kEmpresa, codigo, xml);
  }
  // Takes consecutive codes: Muitas(1, 120, ...) fills 900001 to 900120.
  void Muitas(std::int64_t primeiro, int quantas, const std::string& evento) {
    for (int i = 0; i < quantas; ++i) Pronta(primeiro + i, evento);
  }
  // Asks for the kind without making a batch. An empty string means that no kind can be sent.
  std::string Escolhido() {
    return TnEnvioLoteEventoBuscarEventoOrdenado(kEmpresa, kEscrituracaoESocial,
                                                bookkeeping::TnAmbienteTransacao::amProducaoRestrita)
        .Processar();
  }
  // The batches of one run, as "events in the batch:status" each.
  std::string RodarLotes() {
    TnEnvioLoteEventoCriarLote passo;
    passo.SetCodigoEmpresa(kEmpresa);
    passo.SetEscrituracao(kEscrituracaoESocial);
    passo.SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
    passo.Processar();
    std::string r;
    // The list also holds batches that failed, which is how results such as "1:6;" and "0:6;" come
    // about.
    for (std::int64_t lote : passo.LotesCriados()) {
      const std::string p = std::to_string(lote);
      r += Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE STATUS = 7 AND CODIGOESOCIALTRANSACAOLOTE = " + p);
      // Linhas ends a row with ";". Dropping it from the count turns "50;" and "4;" into "50:4;".
      r.pop_back();
      r += ":" + Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + p);
      // The envelope is read back and validated for batches in 4 alone, because a failed batch
      // need not have one stored.
      if (Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + p) == "4;") {
        const std::string envelope = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, lote);
        EXPECT_NE(envelope.find(bookkeeping::kNsEnvioLoteEventos), std::string::npos);
        EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), envelope));
      }
    }
    return r;
  }
  // The result keeps the ";" of Linhas, so two calls joined read "0;0;".
  std::string Status(std::int64_t codigo) {
    return Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(Codigo(codigo)));
  }
  // The fixtures' codes, far from those the batch rows draw.
  static std::int64_t Codigo(std::int64_t n) { return 900000 + n; }

  std::unique_ptr<bookkeeping::teste::TnEscritoresSubstitutos> escritores_;
};

// The kind chosen: S-1298 first; during a closing only the table events, the
// last in precedence first; a kind waiting for another hands it its turn,
// and is passed over when that one has no XML.
TEST_P(EnvioLoteEventoTeste, EventoEscolhido) {
  struct Caso {
    const char* nome;
    std::function<void()> semear;
    const char* evento;
  };
  // Makes the first transaction wait for the second. Both rows must already exist, or the update
  // changes nothing.
  auto preced = [](std::int64_t codigo, std::int64_t anterior) {
    fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOPRECED = :P WHERE CODIGOESOCIALTRANSACAO = :T",
                          {{"P", fw::TnValor(Codigo(anterior))}, {"T", fw::TnValor(Codigo(codigo))}});
  };
  // The two closing cases use the same kinds on purpose: with a closing among the rows S-1020
  // wins, without it S-1010 does.
  const Caso casos[] = {
      {"nada", [] {}, ""},
      {"S-1298 primeiro", [&] { Pronta(1, "S-2200"); Pronta(2, "S-1298"); Pronta(3, "S-1000"); }, "S-1298"},
      {"fechamento",
       [&] {
         Pronta(1, "S-1000");
         // This origin is what makes the run a closing. It is written after Pronta, which inserts
         // the row, and its S-1000 still loses to the S-1020.
         fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET ORIGEMTRANSACAO = 'FINALIZACAO_EMPRESA 1' WHERE "
                               "CODIGOESOCIALTRANSACAO = 900001");
         Pronta(2, "S-1010");
         Pronta(3, "S-1020");
         Pronta(4, "S-2200");
       },
       "S-1020"},
      {"sem fechamento", [&] { Pronta(2, "S-1010"); Pronta(3, "S-1020"); Pronta(4, "S-2200"); }, "S-1010"},
      {"a vez do antecessor", [&] { Pronta(1, "S-1010"); Pronta(2, "S-2200"); preced(1, 2); }, "S-2200"},
      {"antecessor sem XML",
       [&] {
         Pronta(1, "S-1010");
         // Inserted without GravarXMLTransacao, so the predecessor has nothing to send. S-1010
         // must wait for it, and the turn falls to S-2230.
         bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, Codigo(2), "S-2200", 0);
         preced(1, 2);
         Pronta(3, "S-2230");
       },
       "S-2230"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases reuse the codes from 900001 on, so the rows of the case before must be gone first.
    Limpar();
    c.semear();
    EXPECT_EQ(Escolhido(), c.evento);
  }
}

// The batches of a run: one of 50 for most kinds, 50, 50 and 20 for S-1200;
// the size limit counted in bytes; a limit of 0; one Id twice; a batch in
// flight; a signing failure.
TEST_P(EnvioLoteEventoTeste, LotesDeUmaExecucao) {
  // lotes is the text RodarLotes must return, and conferir looks at what the run left in the
  // tables.
  struct Caso {
    const char* nome;
    std::function<void()> semear;
    const char* lotes;
    std::function<void()> conferir;
  };
  const Caso casos[] = {
      {"120 S-2230", [&] { Muitas(1, 120, "S-2230"); }, "50:4;",
       [&] { EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2230' AND STATUS = 0"), "70;"); }},
      {"120 S-1200", [&] { Muitas(1, 120, "S-1200"); }, "50:4;50:4;20:4;", [] {}},
      {"tamanho máximo",
       [&] {
         // Four padding comments alone make 40000 bytes, and the XML around them takes the fourth
         // event past 40 KB. Three fit, and events 4 and 5 stay in 0.
         Maximo(40);
         for (int i = 1; i <= 5; ++i) Pronta(i, "S-2230", 10000);
       },
       "3:4;", [&] { EXPECT_EQ(Status(4) + Status(5), "0;0;"); }},
      {"sem limite da empresa",
       [&] {
         // Five padded events come to more than 50000 bytes and still share one batch, so 0 does
         // not mean that nothing fits.
         Maximo(0);
         for (int i = 1; i <= 5; ++i) Pronta(i, "S-2230", 10000);
       },
       "5:4;", [] {}},
      {"um evento acima do limite vai só",
       [&] {
         // One padded event is already above 5 KB. It is put in a batch by itself, so the run ends
         // with that batch in 6 instead of leaving the event out silently.
         Maximo(5);
         for (int i = 1; i <= 2; ++i) Pronta(i, "S-2230", 10000);
       },
       "1:6;",
       [&] {
         EXPECT_EQ(Status(2), "0;");
         const std::string msg = Linhas("SELECT MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = " +
                                        std::to_string(Codigo(1)));
         // rfind with position 0 tests for a prefix. The measured size comes next in the message
         // and is not fixed here, so the limit is looked for separately.
         EXPECT_EQ(msg.rfind("Ocorreu um erro ao Gerar XML Lote. Erro: O lote do evento S-1000 da empresa 1 tem ", 0), 0u)
             << msg;
         EXPECT_NE(msg.find("acima do tamanho máximo de 5 KB"), std::string::npos) << msg;
       }},
      {"um Id duas vezes",
       [&] {
         Muitas(1, 2, "S-2230");
         // The first event takes the Id into the batch. The second is left in 0, free for a later
         // batch, and the batch itself does not fail.
         fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET IDEVENTO = 'ID1' WHERE CODIGOESOCIALTRANSACAO IN (900001, 900002)");
       },
       "1:4;", [&] { EXPECT_EQ(Status(1) + Status(2), "7;0;"); }},
      {"lote em 4",
       [&] {
         Muitas(1, 2, "S-2230");
         // The final 6 is the operation that marks a batch row. While such a row is in 4 no new
         // batch is made, and the events stay in 0.
         bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, Codigo(99), "ENVIOLOTEEVENTOS", 4, nullptr, 6);
       },
       "", [&] { EXPECT_EQ(Status(1), "0;"); }},
      {"lote em 17",
       [&] {
         Muitas(1, 2, "S-2230");
         bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, Codigo(99), "ENVIOLOTEEVENTOS", 17, nullptr, 6);
       },
       "", [] {}},
      {"assinatura falha",
       [&] {
         // Neither Limpar nor Maximo brings the certificate back, so this case has to stay last in
         // the table.
         fw::ExecutarSQLDireto("DELETE FROM ESOCIALCERTIFICADO");
         Muitas(1, 2, "S-2230");
       },
       "0:6;",
       [&] {
         // Signing fails on the first event, which goes to 6. The second is not touched, and no
         // event reaches 7, hence "0:6;".
         EXPECT_EQ(Status(1) + Status(2), "6;0;");
         const std::string msg =
             "Ocorreu um erro ao Adicionar Evento no Lote. Erro: A empresa 1 não tem certificado digital configurado "
             "para o evento S-2230..";
         // The failure leaves two return rows with the same text, so the comparison does not hang
         // on which comes first.
         EXPECT_EQ(Linhas("SELECT R.MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO R JOIN ESOCIALTRANSACAO T ON "
                          "T.CODIGOEMPRESA = R.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO "
                          "ORDER BY T.OPERACAO, T.CODIGOESOCIALTRANSACAO"),
                   msg + ";" + msg + ";");
         // The failed event carries no batch code: the column is empty.
         EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOLOTE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 900001"),
                   ";");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Limpar();
    // Undoes the limit that an earlier case set. It runs before semear, which may set its own.
    Maximo(500);
    c.semear();
    EXPECT_EQ(RodarLotes(), c.lotes);
    c.conferir();
  }
}

// The batch row as the layer's writer records it.
TEST_P(EnvioLoteEventoTeste, LinhaDoLote) {
  Muitas(1, 2, "S-2230");
  ASSERT_EQ(RodarLotes(), "2:4;");
  // COALESCE tells an unset attempt counter (-1) from the 0 that a new batch must have.
  EXPECT_EQ(Linhas("SELECT ESCRITURACAO, TIPOAMBIENTE, OPERACAO, EVENTO, EVENTOLOTE, DESCRICAO, PROTOCOLO, "
                   "COALESCE(NUMTENTAENVIOCONSULTALOTE, -1), VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO WHERE OPERACAO = 6"),
            "1,2,6,ENVIOLOTEEVENTOS,S-2230,Lote,,0,12;");
  // The batch step stored the signed event over the unsigned one that Pronta had saved.
  const std::string evento = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, Codigo(1));
  EXPECT_TRUE(bookkeeping::XmlComAssinatura(evento));
}

// The XML step and then the batch step: ten events of two kinds, the second
// waiting for the first; the predecessor kind goes first, the other after
// its batch was processed.
TEST_P(EnvioLoteEventoTeste, GeracaoXMLEDepoisLote) {
  // Five pairs: 900011 waits for 900001, 900012 for 900002, and so on. No XML is stored here, so
  // the batch step depends on what the XML step produces.
  for (int i = 1; i <= 5; ++i) {
    bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, Codigo(i), "S-1005", 0);
    bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, Codigo(10 + i), "S-2200", 0);
    fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOPRECED = :P WHERE CODIGOESOCIALTRANSACAO = :T",
                          {{"P", fw::TnValor(Codigo(i))}, {"T", fw::TnValor(Codigo(10 + i))}});
  }
  TnGeracaoXMLEvento xml;
  xml.SetCodigoEmpresa(kEmpresa);
  xml.SetEscrituracao(kEscrituracaoESocial);
  xml.SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
  xml.Processar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML WHERE XML IS NOT NULL"), "10;");

  EXPECT_EQ(RodarLotes(), "5:4;");
  EXPECT_EQ(Linhas("SELECT EVENTOLOTE FROM ESOCIALTRANSACAO WHERE OPERACAO = 6"), "S-1005;");
  EXPECT_EQ(Linhas("SELECT DISTINCT EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE OPERACAO <> 6 ORDER BY EVENTO"),
            "S-1005,7;S-2200,0;");
  // Nothing can go yet: the S-1005 batch is still in 4 and the S-2200 events wait for its events.
  EXPECT_EQ(RodarLotes(), "");
  // Stands in for a processed reply. It puts all rows in 8, the batch row included, and the next
  // update then returns the S-2200 events to 0, so the order of the two matters.
  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8");
  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 0 WHERE EVENTO = 'S-2200'");
  EXPECT_EQ(RodarLotes(), "5:4;");
}

// Runs the tests above on both database engines.
TAVIREL_NOS_DOIS_MOTORES(EnvioLoteEventoTeste);

}  // namespace
}  // namespace nEnvioLoteEventoCriarLote_U_test
}  // namespace ostrel
