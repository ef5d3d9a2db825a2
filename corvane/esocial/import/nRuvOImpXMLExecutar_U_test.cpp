/*
 * Puts event files into a temporary folder, runs the importer over it on the test's connection and
 * compares messages, staged rows and the run's log with literal text. The first fixture empties
 * the import tables and makes a new folder for each test; its helpers copy samples, alter them or
 * have the bookkeeping layer write an event, and then Importar() runs. Files stay in the folder
 * between runs of one test, so a later run reads the earlier files again unless the test clears
 * the folder. Receipts that a rectification or exclusion must name are mostly set by UPDATE
 * between two runs. The second fixture leaves the tables as they are and reads what the demo steps
 * wrote. Both suites are instantiated through the same macro at their end.
 */
#include "nRuvOImpXMLExecutar_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <tuple>
#include <unistd.h>

#include "nAmostrasImpXML_U.h"
#include "corvane/terminations/nRescisaoDemoTeste_U.h"
#include "nImpXMLEstagio_U.h"
#include "nImpXMLTabelasTeste_U.h"
#include "nImpXMLTabelasEvento_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {
namespace nRuvOImpXMLExecutar_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// Without TAVIREL_SOURCE_DIR the path is taken from the current directory, so the tests then have
// to be started from the root of the source tree.
fs::path PastaAmostras() {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  return fs::path(raiz ? raiz : ".") / "corvane/esocial/import/testdata";
}

// Reads in binary so that the bytes validated and imported are those on disk; the `{}` is the
// end-of-stream iterator. A file that cannot be opened gives an empty string, not an exception, so
// a misspelt sample name shows up later, at the first find or at the import.
std::string Ler(const fs::path& p) {
  std::ifstream e(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(e), {});
}

// Fixture of the import tests. It holds the folder the importer reads and the message list the
// importer fills, and its query helpers return rows as one string: fields joined by commas, a
// semicolon after each row, a blank for an empty field and "" when there is no row. Nothing is
// quoted, so a comma inside a text field appears in the expected string as it is.
class ImpXMLExecutarTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base class may skip the test, for example by its parameter; GoogleTest's skip does not
  // leave this method by itself, hence the IsSkipped() check before the tables are touched.
  // Emptying the tables the import writes lets the tests expect exact rows and a first run
  // numbered 1.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    // Process id plus connection type keep test processes running side by side, and the two
    // engines, out of each other's folders. The remove_all before the create clears what an
    // aborted run with the same id may have left, which would otherwise be imported along with the
    // test's files.
    pasta_ = fs::temp_directory_path() / ("impxml_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  // When SetUp stopped at a skip, pasta_ is still the empty path and there is nothing to remove.
  // The central download test keeps its root inside this folder too, so that root goes with it.
  void TearDown() override {
    fs::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }
  // An empty name keeps the sample's own. copy_file without options throws when the target exists,
  // so one sample can be copied twice in a test only under two names.
  void Copiar(const std::string& amostra, const std::string& nome = {}) {
    fs::copy_file(PastaAmostras() / amostra, pasta_ / (nome.empty() ? amostra : nome));
  }
  // Replaces a file of the same name. The stream is a temporary, closed at the end of the
  // statement, so the bytes are on disk before the importer opens the file; keep it that way if
  // this is ever split into several lines.
  void Escrever(const std::string& nome, const std::string& conteudo) {
    std::ofstream(pasta_ / nome, std::ios::binary) << conteudo;
  }
  // The event the layer writes for the key, signed and validated, as a file
  // of the folder.
  void EscreverGerado(const char* evento, std::vector<bookkeeping::TnCampoOperacao> chave, const char* arquivo) {
    // The order of calls matters: company, signer and key are set first, then the XML is made,
    // signed and validated, and the signed text is what gets written. The key names the row in the
    // system's own tables from which the event is made, so a test has to prepare those rows before
    // it calls this.
    bookkeeping::TnControleXMLeSocial controle;
    controle.SetCodigoEmpresa(1);
    controle.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
    controle.SetChaveEvento(std::move(chave));
    // ASSERT_ leaves just this helper, and is allowed here because the helper returns void. With
    // an empty XML no file is written, and the calling test goes on to its import and fails there
    // on the number of files.
    ASSERT_FALSE(controle.GerarXML(0, evento, bookkeeping::kOperacaoInclusao).empty());
    controle.AssinarXML(evento);
    controle.Validar();
    Escrever(arquivo, controle.XMLAssinado());
  }
  // Runs the importer over the folder; its messages.
  std::string Importar(int origem = kOrigemArquivosLocal, const std::string& cpf = {}, TnData ini = {},
                       TnData fim = {}) {
    // Clears the list first so that the returned text holds the messages of this run alone. A new
    // importer is built per call, so a filter given to one run does not carry over to the next.
    avisos_.Limpar();
    TnRuvOImpXMLExecutar importador(Conexao());
    // The setters return the interface pointer, which is what lets them be chained. A default
    // TnData is the zero date and so sets no limit, and an empty CPF takes every worker.
    importador.SetCodigoEmpresa(1)
        ->SetOrigem(origem)
        ->SetDiretorio(pasta_.string())
        ->SetDataIni(ini)
        ->SetDataFim(fim)
        ->SetCPF(cpf)
        ->SetAvisos(avisos_)
        ->Executar();
    return avisos_.ObterMensagensEmString("\n");
  }
  // One row per worker and admission date, with the statuses the tests follow. ADMISSAO is 1 after
  // an import that leaves codes to relate, 2 once they are related and 4 after the demo has
  // written the admission. The last three columns are -1 while the admission has no such
  // alteration and 0 when one is staged.
  std::string Admissoes() {
    return Linhas("SELECT CPF, COLABORADOR, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP FROM IMPXML "
                  "WHERE CODIGOEMPRESA = 1 ORDER BY CPF, DATAADM");
  }
  // Reads as sequence, imported, refused: "1,2,0;" is the first run of the day with two files
  // imported and none refused. A second run adds a row and leaves the first as it was.
  std::string Runs() {
    return Linhas("SELECT SEQUENCIA, QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML "
                  "WHERE CODIGOEMPRESA = 1 ORDER BY SEQUENCIA");
  }

  // Takes the .xml samples alone and keeps their names. A sample added to the folder joins every
  // test that calls this, and changes the file counts and whole-table rows those tests expect.
  void CopiarTodas() {
    for (const fs::directory_entry& e : fs::directory_iterator(PastaAmostras()))
      if (e.path().extension() == ".xml") Copiar(e.path().filename().string());
  }
  // The event inside the download sample, as a file of its own.
  static std::string EventoDoDownload() {
    // Cuts the admission out of the download answer: from the opening tag with the admission's
    // namespace to the first closing tag after it. The 10 added is the length of "</eSocial>", so
    // the tag is part of the cut. The XML declaration is put in front because the cut starts
    // inside another document. If the namespace is not found, substr throws.
    const std::string d = Ler(PastaAmostras() / "Download_S2200_37492651864_20250402.xml");
    const std::size_t ini = d.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao");
    const std::size_t fim = d.find("</eSocial>", ini) + 10;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + d.substr(ini, fim - ini);
  }
  // Replaces every occurrence and continues behind the inserted text. That step matters because
  // some tests insert text that contains what they look for, such as "Antonio Pereira" becoming
  // "Antonio Pereira Neto"; starting again at p would never end. Text that is not found leaves the
  // string unchanged, without an error.
  static void Trocar(std::string& texto, const std::string& de, const std::string& para) {
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
      texto.replace(p, de.size(), para);
  }
  // The event rectifying the one of the receipt, under a new Id.
  static std::string Retificacao(std::string evento, const std::string& recibo, const std::string& id,
                                 const std::string& novoId) {
    // The receipt goes directly behind indRetif, the place the layout's element order gives it;
    // elsewhere the file would be refused by validation. The event is taken by value, so the
    // caller's text stays as it was. The Id is changed wherever it occurs, so a reference to it
    // inside the text follows.
    Trocar(evento, "<indRetif>1</indRetif>", "<indRetif>2</indRetif><nrRecibo>" + recibo + "</nrRecibo>");
    Trocar(evento, id, novoId);
    return evento;
  }
  // A fingerprint of the import's tables: the row count of each relation table, each event table
  // and each staged table, joined in a fixed order. Two equal strings mean that no table gained or
  // lost rows in total. Changed values do not show here, so tests that care about them query the
  // columns as well.
  std::string TodasAsLinhas() {
    std::string todas;
    for (const char* t :
         {"IMPXML", "IMPXMLCARGORELAC", "IMPXMLESCALARELAC", "IMPXMLSINDICATORELAC", "IMPXMLSITUACAORELAC",
          "IMPXMLCAUSADEMISSAORELAC", "IMPXMLRESPEXAMERELAC", "IMPXMLRUBRICARELAC"})
      todas += Linhas(std::string("SELECT COUNT(*) FROM ") + t);
    for (const char* n : {"2200", "2205", "2206", "2230", "2300", "2306"})
      for (const std::string& t : TabelasXMLDoEvento(n)) todas += Linhas("SELECT COUNT(*) FROM " + t);
    for (const TnEstagioDef& def : EstagiosImpXML()) todas += Linhas(std::string("SELECT COUNT(*) FROM ") + def.tabela);
    return todas;
  }

  // The folder given to the importer as its directory; it exists from SetUp to TearDown, and some
  // tests empty and recreate it between runs.
  fs::path pasta_;
  // Handed to the importer by reference, so it has to outlive the run; as a member it does.
  TnAviso avisos_;
};

// The date is part of what tells admissions apart: one CPF with 07/04/2025 and 01/07/2025 gives
// two rows, not one overwritten. Both rows end in -1,-1,-1 because the folder holds no alteration.
TEST_P(ImpXMLExecutarTeste, DuasAdmissoesDoMesmoCPFSaoDuasLinhas) {
  Copiar("S2200_54285716917_20250407.xml");
  Copiar("S2200_54285716917_20250701.xml");
  EXPECT_THAT(Importar(), HasSubstr("Arquivos lidos: 2. Importados: 2. Com erro: 0."));
  EXPECT_EQ(Admissoes(),
            "54285716917,Marcos Pereira,07/04/2025,1,-1,-1,-1;54285716917,Marcos Pereira,01/07/2025,1,-1,-1,-1;");
  // Both events carry SEQIMPORTACAO 1, the number of the run that read them, which is also the
  // sequence in the log row checked at the end.
  EXPECT_EQ(Linhas("SELECT IDEVENTO, CPFTRAB, NMTRAB, DTNASCTO, SEQIMPORTACAO FROM XML2200EVTADMISSAO "
                   "WHERE CODIGOEMPRESA = 1 ORDER BY IDEVENTO"),
            "ID1123456780000002025010110000000001,54285716917,Marcos Pereira,10/05/1990,1;"
            "ID1123456780000002025010110000000002,54285716917,Marcos Pereira,10/05/1990,1;");
  EXPECT_EQ(Linhas("SELECT NMCARGO, CBOCARGO, CODCATEG, VRSALFX, QTDHRSSEM FROM XML2200INFOCONTRATO "
                   "WHERE IDEVENTO = 'ID1123456780000002025010110000000001'"),
            "Auxiliar Administrativo,411010,101,2500.00,44.00;");
  EXPECT_EQ(Runs(), "1,2,0;");
}

// The second run reads the same file and still counts it as imported, so its log row is 2,1,0,
// while the admission and the contract rows stay the same. Importing a folder twice is a normal
// case, and the event's Id keeps it from doubling rows.
TEST_P(ImpXMLExecutarTeste, ImportarDeNovoNaoMudaNada) {
  Copiar("S2200_54285716917_20250407.xml");
  Importar();
  const std::string antes = Admissoes() + Linhas("SELECT COUNT(*) FROM XML2200INFOCONTRATO");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 1. Com erro: 0."));
  EXPECT_EQ(Admissoes() + Linhas("SELECT COUNT(*) FROM XML2200INFOCONTRATO"), antes);
  EXPECT_EQ(Runs(), "1,1,0;2,1,0;");
}

// Another employer's event, a file that does not validate and one that is
// not XML: three messages, three files in the run's archive, the rest imported.
TEST_P(ImpXMLExecutarTeste, ArquivosRecusadosVaoParaOLogEParaOArquivoDeErros) {
  Copiar("S2200_54285716917_20250407.xml");
  // Each altered copy breaks one rule so that one check answers. The employer's number is swapped
  // for another of eight digits, which leaves the layout valid; the sex becomes a value the layout
  // does not list. 25 and 14 are the lengths of the two searched texts. Unlike Trocar, replace
  // throws when find returns npos, so a changed sample cannot go unnoticed.
  std::string outro = Ler(PastaAmostras() / "S2200_54285716917_20250701.xml");
  outro.replace(outro.find("<nrInsc>12345678</nrInsc>"), 25, "<nrInsc>87654321</nrInsc>");
  Escrever("outro_empregador.xml", outro);
  std::string invalido = Ler(PastaAmostras() / "S2200_54285716917_20250701.xml");
  invalido.replace(invalido.find("<sexo>M</sexo>"), 14, "<sexo>X</sexo>");
  Escrever("invalido.xml", invalido);
  // Text that does not parse has no event code, so its message is the file name and a colon
  // without "(S-…)", and the EVENTO column of its log row is empty.
  Escrever("texto.xml", "isto não é XML");
  const std::string mensagens = Importar();
  EXPECT_THAT(mensagens, HasSubstr("outro_empregador.xml (S-2200): O evento é do empregador 87654321"));
  EXPECT_THAT(mensagens, HasSubstr("invalido.xml (S-2200): O XML do evento não é válido pelo leiaute evtAdmissao.xsd"));
  EXPECT_THAT(mensagens, HasSubstr("texto.xml: "));
  EXPECT_THAT(mensagens, HasSubstr("Arquivos lidos: 4. Importados: 1. Com erro: 3."));
  EXPECT_EQ(Linhas("SELECT NOMEARQUIVO, EVENTO FROM LOGEXECIMPORTACAOXMLMSG ORDER BY NOMEARQUIVO"),
            "invalido.xml,S-2200;outro_empregador.xml,S-2200;texto.xml,;");
  EXPECT_EQ(Runs(), "1,1,3;");
  // The run's error archive is read back from the database. The bytes are copied into zip because
  // the reader gets a view of them, and that string has to live through the loop. The comparison
  // of names includes their order, which is alphabetical here.
  auto ds = Conexao().Abrir("SELECT ARQUIVOERRO FROM LOGEXECIMPORTACAOXMLARQUIVO WHERE CODIGOEMPRESA = 1");
  const std::string zip = ds->FieldByName("ARQUIVOERRO").Valor().ComoBlob().bytes;
  std::vector<std::string> nomes;
  for (const TnEntradaZip& e : LerArquivoZip(std::string_view(zip))) nomes.push_back(e.nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"invalido.xml", "outro_empregador.xml", "texto.xml"}));
  // Three refusals beside one good file: the good one keeps its row, so a refusal does not undo
  // what the run has already staged or stop what comes after it.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "1;");
}

// A zip of the samples is read entry by entry; one that climbs out of its
// folder is a refused file and nothing of it is imported.
TEST_P(ImpXMLExecutarTeste, ArquivoZipLidoERecusadoQuandoInseguro) {
  // Both archives hold a valid admission, so the entry name "../x.xml" is the only reason to
  // refuse the second. The count of two is of archives here, each with one entry.
  Escrever("lote.zip", GravarArquivoZip({{"S2200_1.xml", Ler(PastaAmostras() / "S2200_54285716917_20250407.xml")}}));
  Escrever("mau.zip", GravarArquivoZip({{"../x.xml", Ler(PastaAmostras() / "S2200_54285716917_20250701.xml")}}));
  const std::string mensagens = Importar();
  EXPECT_THAT(mensagens, HasSubstr("mau.zip: "));
  EXPECT_THAT(mensagens, HasSubstr("Arquivos lidos: 2. Importados: 1. Com erro: 1."));
  EXPECT_EQ(Linhas("SELECT DATAADM FROM IMPXML WHERE CODIGOEMPRESA = 1"), "07/04/2025;");
  // "../x.xml" seen from the test folder is x.xml in its parent, so this is where a file would
  // appear if entries were unpacked by their names.
  EXPECT_FALSE(fs::exists(pasta_.parent_path() / "x.xml"));
}

// The filters keep the admissions of the CPF and dates asked for.
TEST_P(ImpXMLExecutarTeste, FiltrosRestringemAsAdmissoes) {
  Copiar("S2200_54285716917_20250407.xml");
  Copiar("S2200_54285716917_20250701.xml");
  // From 01/06/2025 with no end date, 07/04/2025 falls out and 01/07/2025 stays. An admission left
  // out by a filter is not an error, and a later run without the filter still brings it in.
  Importar(kOrigemArquivosLocal, "", *TnData::LerBR("01/06/2025"), {});
  EXPECT_EQ(Linhas("SELECT DATAADM FROM IMPXML WHERE CODIGOEMPRESA = 1"), "01/07/2025;");
  // No admission in the folder has this CPF. The count stays at 1, which shows that a filtered run
  // adds nothing here and does not remove what an earlier run staged.
  Importar(kOrigemArquivosLocal, "111.444.777-35");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "1;");
  // The same worker without dates: 07/04/2025 is added and 01/07/2025, already staged, is not
  // doubled, hence 2. The CPF is passed with its punctuation, while the files carry digits alone.
  Importar(kOrigemArquivosLocal, "542.857.169-17");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "2;");
}

TEST_P(ImpXMLExecutarTeste, OrigemCentralSemConsultaConcluidaNaoImportaNada) {
  // The query table is emptied here so that no finished query already in the database can give
  // this run a folder to read.
  Esvaziar({"IMPXMLCENTRALDOWNLOAD"});
  EXPECT_THAT(Importar(kOrigemCentralDownload),
              HasSubstr("Nenhuma consulta concluída da Central de Download XML a importar."));
  // Having no query to import is a run like others: it ends with a message and a log row of zeros.
  // An empty directory for the local origin is different and raises, as the next check shows with
  // the exception's text returned by Erro.
  EXPECT_EQ(Runs(), "1,0,0;");
  EXPECT_EQ(Erro([&] {
              TnRuvOImpXMLExecutar i(Conexao());
              i.SetCodigoEmpresa(1)->SetOrigem(kOrigemArquivosLocal)->SetDiretorio("")->SetAvisos(avisos_)->Executar();
            }),
            "Informe o diretório.");
}

// Every sample validates against its layout; the download answer's event too.
TEST_P(ImpXMLExecutarTeste, AmostrasValidamPeloLeiaute) {
  // Counts the samples so that an empty or wrong folder fails the test; without the last check the
  // loop would pass having validated nothing.
  int amostras = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(PastaAmostras())) {
    if (e.path().extension() != ".xml") continue;
    ++amostras;
    EXPECT_EQ(Erro([&] { ValidarXMLEvento(Contexto(), Ler(e.path())); }), "") << e.path();
  }
  EXPECT_EQ(Erro([&] { ValidarXMLEvento(Contexto(), EventoDoDownload()); }), "");
  EXPECT_GT(amostras, 0);
}

// Without the official schemas the run stops once, before any file, and
// writes nothing: no refused file, no log line.
TEST_P(ImpXMLExecutarTeste, SemEsquemasOficiaisParaUmaVezSoAntesDosArquivos) {
  CopiarTodas();
  // A path inside the test folder that is not created, so the importer finds no schemas there
  // whatever is installed on the machine.
  const fs::path ausente = pasta_ / "sem-esquemas";
  // The value is copied into a string before setenv, because the pointer from getenv may no longer
  // be valid once the environment changes.
  const char* antes = std::getenv("TAVIREL_SCHEMAS");
  const std::string guardado = antes ? antes : "";
  setenv("TAVIREL_SCHEMAS", ausente.string().c_str(), 1);
  // Erro catches the exception and gives its text, so control comes back here and the variable can
  // be restored. An exception that left the test at this point would leave later tests of the
  // process without schemas.
  const std::string erro = Erro([&] { Importar(); });
  // The demo stops at its first step, with the same one error.
  const auto passos = PassosDemo();
  const std::string erroDemo = Erro([&] { passos.front().executar(Conexao()); });
  // An unset variable and an empty one are treated alike: both are restored by unsetting it.
  if (guardado.empty()) unsetenv("TAVIREL_SCHEMAS");
  else setenv("TAVIREL_SCHEMAS", guardado.c_str(), 1);
  EXPECT_EQ(erro, "Esquemas oficiais não encontrados em " + ausente.string() + " (TAVIREL_SCHEMAS).");
  EXPECT_EQ(erroDemo, erro);
  EXPECT_EQ(Admissoes(), "");
  // Even the log row is missing, although the log has a connection of its own: the check comes
  // before the run takes its sequence.
  EXPECT_EQ(Runs(), "");
}

// The whole folder: the admissions with their statuses, the alterations and
// the relation tables, the union related where its CNPJ names one union.
TEST_P(ImpXMLExecutarTeste, PastaDeAmostrasPreencheAdmissoesEventosERelacoes) {
  CopiarTodas();
  EXPECT_THAT(Importar(), HasSubstr("Arquivos lidos: 16. Importados: 16. Com erro: 0."));
  // The alterations in the folder turn statuses from -1 to 0 on the admission they belong to. The
  // worker with two admissions shows it: 07/04/2025 ends in 0,0,0, while 01/07/2025, later than
  // his alterations of April and May, keeps -1,-1,-1.
  EXPECT_EQ(Admissoes(),
            "24681357928,Renata Alves,03/02/2025,1,0,-1,-1;37492651864,Paulo Rocha,02/04/2025,1,-1,-1,-1;"
            "54285716917,Marcos Pereira,07/04/2025,1,0,0,0;54285716917,Marcos Pereira,01/07/2025,1,-1,-1,-1;");
  // This sample is a download answer, which brings the receipt along with the event. The tests
  // that start from bare event files set NRRECIBO by UPDATE when they need a receipt to refer to.
  EXPECT_EQ(Linhas("SELECT NRRECIBO FROM XML2200EVTADMISSAO WHERE CPFTRAB = '37492651864'"),
            "1.1.0000000000000000001;");
  EXPECT_EQ(Linhas("SELECT SEQ, NMDEP, DTNASCTO FROM XML2205DEPENDENTE ORDER BY SEQ"),
            "1,Juliana Pereira,03/02/1991;2,Antonio Pereira,21/07/1960;");
  EXPECT_EQ(Linhas("SELECT DTALTERACAO FROM XML2206ALTCONTRATUAL"), "02/05/2025;");
  // One row per distinct job title and CBO, not per event, so two admissions with the same title
  // share a row. An empty CODIGOCARGO means that no code is related yet, which is what keeps these
  // admissions at status 1.
  EXPECT_EQ(Linhas("SELECT NOMECARGO, CODIGOCBO, CODIGOCARGO FROM IMPXMLCARGORELAC ORDER BY SEQ"),
            "Auxiliar Administrativo,411010,;Diretor Administrativo,123105,;Assistente Administrativo,411010,;");
  EXPECT_EQ(Linhas("SELECT QTDHRSSEM, TPJORNADA, CODIGOESCALA FROM IMPXMLESCALARELAC ORDER BY SEQ"),
            "44.00,2,;40.00,2,;");
  // Here the importer found a code for each CNPJ and wrote TIPORELACIONAMENTO 1. The tests write 2
  // when they play a person who relates a code by hand.
  EXPECT_EQ(Linhas("SELECT CNPJSINDCATEGPROF, CODIGOSIND, TIPORELACIONAMENTO FROM IMPXMLSINDICATORELAC ORDER BY SEQ"),
            "11.222.333/0001-81,1,1;11.444.777/0001-61,2,1;");
  EXPECT_EQ(Runs(), "1,16,0;");
}

// A leave is staged whole; its motive is related to the one situation of that
// eSocial motive, and left for the person when several situations carry it.
TEST_P(ImpXMLExecutarTeste, AfastamentoEncenadoComSeuMotivo) {
  Copiar("S2230_54285716917_20250512.xml");
  std::string outro = Ler(PastaAmostras() / "S2230_54285716917_20250512.xml");
  // The copy needs an Id of its own, otherwise it would be the same event read twice. Ending in 11
  // against 09, it also comes second in the order by IDEVENTO below.
  Trocar(outro, "ID1123456780000002025010110000000009", "ID1123456780000002025010110000000011");
  Trocar(outro, "<codMotAfast>17</codMotAfast>", "<codMotAfast>01</codMotAfast>");
  Escrever("S2230_outro.xml", outro);
  EXPECT_THAT(Importar(), HasSubstr("Importados: 2. Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT CPFTRAB, MATRICULA, DTINIAFAST, CODMOTAFAST, DTTERMAFAST, EVENTO, SEQIMPORTACAO "
                   "FROM IMPXMLAFASTAMENTORELAC ORDER BY IDEVENTO"),
            "54285716917,M0101,12/05/2025,17,30/05/2025,S-2230,1;54285716917,M0101,12/05/2025,01,30/05/2025,S-2230,1;");
  // Motive 17 has one situation, code 6, and is related with type 1. Motive 01 is carried by
  // several, so both columns stay empty, yet the row exists for someone to fill in.
  EXPECT_EQ(Linhas("SELECT CODMOTAFAST, CODSITUACAO, TIPORELACIONAMENTO FROM IMPXMLSITUACAORELAC ORDER BY 1"),
            "01,,;17,6,1;");
}

// Related codes make the admission ready; a relation set by hand is kept by
// a later run, which adds no row anywhere but the log.
TEST_P(ImpXMLExecutarTeste, CodigosRelacionadosDeixamAAdmissaoPronta) {
  CopiarTodas();
  Importar();
  // Taken before the two UPDATEs, which change values but no row counts, so the comparison after
  // the second import measures that import alone.
  const std::string antes = TodasAsLinhas();
  Conexao().Executar("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = 1, TIPORELACIONAMENTO = 2");
  Conexao().Executar("UPDATE IMPXMLESCALARELAC SET CODIGOESCALA = 1, TIPORELACIONAMENTO = 2");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 16. Com erro: 0."));
  EXPECT_EQ(TodasAsLinhas(), antes);
  // With job title and work schedule related, the second run moves all four admissions from 1 to
  // 2. The status is worked out again by the import, not by the UPDATEs themselves.
  EXPECT_EQ(Linhas("SELECT ADMISSAO FROM IMPXML ORDER BY CPF, DATAADM"), "2;2;2;2;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOCARGO FROM IMPXMLCARGORELAC"), "1;");
  EXPECT_EQ(Runs(), "1,16,0;2,16,0;");
}

// A rectifying admission replaces the one it rectifies; an exclusion removes
// what the excluded event staged.
TEST_P(ImpXMLExecutarTeste, RetificacaoSubstituiEExclusaoRemove) {
  Copiar("Download_S2200_37492651864_20250402.xml");
  Importar();
  // The event is cut out of the download answer and rectifies the receipt that answer carried. The
  // new Id ends in 09 instead of 08, so the assertion below can tell which of the two events
  // remained.
  std::string retificacao = Retificacao(EventoDoDownload(), "1.1.0000000000000000001",
                                        "ID1123456780000002025010110000000008", "ID1123456780000002025010110000000009");
  Trocar(retificacao, "Paulo Rocha", "Paulo Rocha Lima");
  Escrever("retificacao.xml", retificacao);
  // The download answer is still in the folder, so the rectified event is read again in the same
  // run as its replacement. One row under the new Id has to remain, and IMPXML has to take the new
  // name.
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT IDEVENTO, NMTRAB FROM XML2200EVTADMISSAO"),
            "ID1123456780000002025010110000000009,Paulo Rocha Lima;");
  EXPECT_EQ(Linhas("SELECT COLABORADOR FROM IMPXML"), "Paulo Rocha Lima;");

  // Gives the rectifying admission a receipt of its own, which the exclusion built next names in
  // nrRecEvt. With no matching receipt the exclusion would find nothing to remove.
  Conexao().Executar("UPDATE XML2200EVTADMISSAO SET NRRECIBO = '1.1.0000000000000000002'");
  // The exclusion is assembled from text, and the sample lends its tail: everything from
  // "<Signature" to the end, which includes the closing </eSocial> that the literal leaves open.
  // The position is taken before the string is overwritten.
  std::string exclusao = Ler(PastaAmostras() / "S2205_54285716917_20250414_trabalhador.xml");
  const std::size_t assinatura = exclusao.find("<Signature");
  exclusao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
             "evtExclusao/v_S_01_03_00\"><evtExclusao Id=\"ID1123456780000002025010110000000010\"><ideEvento>"
             "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
             "<nrInsc>12345678</nrInsc></ideEmpregador><infoExclusao><tpEvento>S-2200</tpEvento>"
             "<nrRecEvt>1.1.0000000000000000002</nrRecEvt><ideTrabalhador><cpfTrab>37492651864</cpfTrab>"
             "</ideTrabalhador></infoExclusao></evtExclusao>" +
             exclusao.substr(assinatura);
  Escrever("exclusao.xml", exclusao);
  // Admission and rectification are still in the folder and are read once more beside the
  // exclusion. The zeros below therefore also show that rereading them does not bring the excluded
  // rows back.
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM XML2200EVTADMISSAO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM XML2200INFOCONTRATO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML"), "0;");
}

// The admission keeps its dependants in their own table; the alterations are
// staged flat: the worker's registration with its address, the dependants,
// and one contract-history row per contractual alteration with the statuses
// of what it alters.
TEST_P(ImpXMLExecutarTeste, AlteracoesEncenadasEmLinhasPlanas) {
  CopiarTodas();
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  // The child rows carry the event's Id but no admission date, so the join to the contract table
  // picks the admission of 07/04/2025 by its date. The second dependant has no CPF in the file and
  // gets an empty field, not a missing row.
  EXPECT_EQ(Linhas("SELECT D.SEQ, D.TPDEP, D.NMDEP, D.CPFDEP, D.DEPIRRF FROM XML2200DEPENDENTE D JOIN "
                   "XML2200INFOCELETISTA C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.IDEVENTO = D.IDEVENTO "
                   "WHERE C.DTADM = '2025-04-07' ORDER BY D.SEQ"),
            "1,01,Juliana Pereira,86429753182,S;2,09,Antonio Pereira,,N;");
  // Shared tail of the next three queries. X is the child table named in front of it. The queries
  // have no date filter, so the single row expected from each also says that no other admission
  // has such a group.
  const std::string daAdmissao =
      " X JOIN XML2200INFOCELETISTA C ON C.CODIGOEMPRESA = X.CODIGOEMPRESA AND C.IDEVENTO = X.IDEVENTO";
  EXPECT_EQ(Linhas("SELECT C.DTADM, X.TPLOGRAD, X.DSCLOGRAD, X.NRLOGRAD, X.CEP, X.CODMUNIC, X.UF FROM XML2200ENDERECO" +
                   daAdmissao),
            "07/04/2025,R,Rua das Palmeiras,45,01001000,3550308,SP;");
  EXPECT_EQ(Linhas("SELECT X.DEFFISICA, X.DEFAUDITIVA, X.INFOCOTA FROM XML2200INFODEFICIENCIA" + daAdmissao), "N,S,S;");
  EXPECT_EQ(Linhas("SELECT X.FONEPRINC, X.EMAILPRINC FROM XML2200CONTATO" + daAdmissao),
            "11987654321,marcos@exemplo.com.br;");
  // One row per alteration date. The alteration of 22/04/2025 brings no address, and its address
  // columns stay empty instead of being filled from the one of 14/04/2025.
  EXPECT_EQ(Linhas("SELECT CPFTRAB, DTALTERACAO, NMTRAB, ESTCIV, TPLOGRAD, DSCLOGRAD, CEP, CODMUNIC, UF, "
                   "STATUSFUNCPESSOA, SEQIMPORTACAO FROM IMPXMLALTCADASTRAL ORDER BY DTALTERACAO"),
            "54285716917,14/04/2025,Marcos Pereira,2,R,Rua das Palmeiras,01001000,3550308,SP,0,1;"
            "54285716917,22/04/2025,Marcos Pereira,2,,,,,,0,1;");
  EXPECT_EQ(Linhas("SELECT DTALTERACAO, TPDEP, NMDEP, DTNASCTO, CPFDEP, SEXODEP, DEPIRRF, DEPSF, STATUSDEPENDENTE "
                   "FROM IMPXMLALTCADASTRALDEP ORDER BY NMDEP"),
            "22/04/2025,09,Antonio Pereira,21/07/1960,,,N,N,0;"
            "22/04/2025,01,Juliana Pereira,03/02/1991,86429753182,F,S,N,0;");
  // Status columns are set for what an event can alter: the S-2206 row has five zeros, while the
  // S-2306 row has zeros for job title and salary and blanks for union, place and schedule. The
  // working-hours text contains a comma of its own, so that field looks like two in the expected
  // string.
  EXPECT_EQ(Linhas("SELECT EVENTO, CPFTRAB, MATRICULA, CODCATEG, DTALTERACAO, CNPJSINDCATEGPROF, NMCARGO, CODCBO, "
                   "VRSALFX, UNDSALFIXO, LOCALTRABALHO, QTDHRSSEM, TPJORNADA, DSCJORN, STATUSFUNCARGO, "
                   "STATUSFUNCSALARIO, STATUSFUNCSINDICATO, STATUSFUNLOCAL, STATUSFUNCESCALA FROM IMPXMLHISTORICOCONTR "
                   "ORDER BY EVENTO"),
            "S-2206,54285716917,M0101,101,02/05/2025,11.444.777/0001-61,Assistente Administrativo,411010,3000.00,5,"
            "12345678000195,40.00,2,Segunda a sexta, 9h as 18h,0,0,0,0,0;"
            "S-2306,24681357928,T0201,,01/05/2025,,Diretor Administrativo,123105,9000.00,5,,,,,0,0,,,;");
  EXPECT_EQ(Linhas("SELECT SEQ FROM IMPXMLHISTORICOCONTR ORDER BY SEQ"), "1;2;");
}

// What a rectified or excluded alteration staged goes with it; a second
// alteration of the same date takes the staged row's place.
TEST_P(ImpXMLExecutarTeste, RetificacaoEExclusaoLevamOEncenado) {
  Copiar("S2205_54285716917_20250422_dependentes.xml");
  Copiar("S2206_54285716917_20250502.xml");
  Importar();
  // Receipts ending in 5 and 6 are given to the two imported alterations, so that the
  // rectification can name the first and the exclusion the second.
  Conexao().Executar("UPDATE XML2205EVTALTCADASTRAL SET NRRECIBO = '1.1.0000000000000000005'");
  Conexao().Executar("UPDATE XML2206EVTALTCONTRATUAL SET NRRECIBO = '1.1.0000000000000000006'");

  std::string retificacao =
      Retificacao(Ler(PastaAmostras() / "S2205_54285716917_20250422_dependentes.xml"), "1.1.0000000000000000005",
                  "ID1123456780000002025010110000000006", "ID1123456780000002025010110000000020");
  Trocar(retificacao, "Antonio Pereira", "Antonio Pereira Neto");
  Escrever("retificacao.xml", retificacao);
  std::string exclusao = Ler(PastaAmostras() / "S2205_54285716917_20250414_trabalhador.xml");
  exclusao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
             "evtExclusao/v_S_01_03_00\"><evtExclusao Id=\"ID1123456780000002025010110000000021\"><ideEvento>"
             "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
             "<nrInsc>12345678</nrInsc></ideEmpregador><infoExclusao><tpEvento>S-2206</tpEvento>"
             "<nrRecEvt>1.1.0000000000000000006</nrRecEvt><ideTrabalhador><cpfTrab>54285716917</cpfTrab>"
             "</ideTrabalhador></infoExclusao></evtExclusao>" +
             exclusao.substr(exclusao.find("<Signature"));
  Escrever("exclusao.xml", exclusao);
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  // RECIBO holds the receipt named by the rectifying event, not one of its own. It shows that the
  // remaining row, Id ending in 20, is the rectification.
  EXPECT_EQ(Linhas("SELECT IDEVENTO, RECIBO FROM IMPXMLALTCADASTRAL"),
            "ID1123456780000002025010110000000020,1.1.0000000000000000005;");
  EXPECT_EQ(Linhas("SELECT NMDEP FROM IMPXMLALTCADASTRALDEP ORDER BY NMDEP"), "Antonio Pereira Neto;Juliana Pereira;");
  // The S-2206 sample is still in the folder and is read again in this run; its history row has to
  // be gone all the same.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR"), "0;");

  // Another alteration of the same date, not a rectification.
  std::string mesmaData = Ler(PastaAmostras() / "S2205_54285716917_20250422_dependentes.xml");
  // A new Id and indRetif still 1 make this an ordinary alteration for the same worker and date.
  // The changed marital status, 3 instead of 2, shows in the row which event filled it.
  Trocar(mesmaData, "ID1123456780000002025010110000000006", "ID1123456780000002025010110000000022");
  Trocar(mesmaData, "<estCiv>2</estCiv>", "<estCiv>3</estCiv>");
  Escrever("mesma_data.xml", mesmaData);
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT IDEVENTO, ESTCIV FROM IMPXMLALTCADASTRAL"), "ID1123456780000002025010110000000022,3;");
  // The dependants change together with their alteration: the name from the rectification is gone
  // and the two of the newest event are there, so no row of a replaced event is left beside them.
  EXPECT_EQ(Linhas("SELECT NMDEP FROM IMPXMLALTCADASTRALDEP ORDER BY NMDEP"), "Antonio Pereira;Juliana Pereira;");
}

// The periodic, termination and health events are staged group by group,
// each repeated group a row with the groups around it.
TEST_P(ImpXMLExecutarTeste, EventosPeriodicosDeDesligamentoESaudeEncenados) {
  CopiarTodas();
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT CPFTRAB, MATRICULA, TPEXAMEOCUP, DTASO, RESASO, NMMED, CPFRESP, NMRESP, NRCRMRESP, "
                   "STATUSFUNCEXAMEMED FROM IMPXMLEXAMES"),
            "54285716917,M0101,0,08/04/2025,1,Carla Souza,11144477735,Roberto Lima,654321,0;");
  // Each exam of the health event is a row that repeats the event's own date, 08/04/2025. The
  // second exam has neither a note nor a result, which gives the blanks.
  EXPECT_EQ(Linhas("SELECT DTASO, DTEXM, PROCREALIZADO, OBSPROC, ORDEXAME, INDRESULT FROM IMPXMLEXAMESCOMPLEMENTARES "
                   "ORDER BY DTEXM"),
            "08/04/2025,07/04/2025,693,Audiometria,1,1;08/04/2025,08/04/2025,295,,1,;");
  EXPECT_EQ(Linhas("SELECT MATRICULA, MTVDESLIG, DTDESLIG, INDPAGTOAPI, PENSALIM FROM IMPXMLDESLIG"),
            "M0101,02,30/06/2025,N,0;");
  EXPECT_EQ(Linhas("SELECT CODLOTACAO, CODRUBR, QTDRUBR, VRRUBR FROM IMPXMLDESLIGDETVERB ORDER BY CODRUBR"),
            "LOT01,1000,,2500.00;LOT01,3000,30.00,833.33;");
  EXPECT_EQ(Linhas("SELECT CPFTRAB, NRINSC, PERAPUR, INDAPURACAO, TPAMB, STATUSREMUNERACAO FROM IMPXMLREMUNERACAO"),
            "54285716917,12345678,2025-06,1,2,0;");
  // Loan deductions have the same columns in the remuneration and the dismissal tables, and both
  // samples hold the same loan, so one expected text serves for both. The table name is streamed
  // to tell which one failed.
  for (const char* t : {"IMPXMLDESCFOLHA", "IMPXMLDESLIGDESCFOLHA"})
    EXPECT_EQ(Linhas(std::string("SELECT CPFTRAB, CODRUBR, TPDESC, INSTFINANC, NRDOC, OBSERVACAO FROM ") + t),
              "54285716917,1000,1,1,CTR-2025-01,Parcela 3 de 24;")
        << t;
  EXPECT_EQ(Linhas("SELECT IDEDMDEV, CODCATEG FROM IMPXMLDMDEVTRAB"), "FOLHA202506,101;");
  // Two items of one demonstrative give two rows that repeat demonstrative, establishment and
  // registration. SEQ numbers them 1 and 2, and an item without a quantity leaves QTDRUBR empty.
  EXPECT_EQ(Linhas("SELECT SEQ, IDEDMDEV, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, IDETABRUBR, QTDRUBR, VRRUBR "
                   "FROM IMPXMLINFOPERAPUR ORDER BY SEQ"),
            "1,FOLHA202506,12345678000195,LOT01,M0101,1000,TAB01,220.00,2500.00;"
            "2,FOLHA202506,12345678000195,LOT01,M0101,2000,TAB01,,200.00;");
  EXPECT_EQ(Linhas("SELECT CPFTRAB, NRINSC, IDEDMDEV, DTPGTO, TPPGTO, PERAPUR, PERREF, VRLIQ FROM IMPXMLPAGAMENTOS"),
            "54285716917,12345678,FOLHA202506,05/07/2025,1,2025-06,2025-06,2300.00;");
  EXPECT_EQ(Linhas("SELECT PERAPUR, NRINSC, EVTREMUN, EVTPGTOS, EVTCOMPROD FROM IMPXMLFECHAMENTO"),
            "2025-06,12345678,S,S,N;");
  EXPECT_EQ(Linhas("SELECT CPFTRAB, DTACID, TPCAT, HRACID, TPLOCAL, NRINSC, CODPARTEATING, CODCID, NMEMIT, STATUSCAT "
                   "FROM IMPXMLCAT"),
            "54285716917,10/05/2025,1,1030,1,12345678000195,755030000,S628,Carla Souza,0;");
  EXPECT_EQ(Linhas("SELECT CPFRESP, NMRESP, NRCRM, UFCRM, CODIGOFUNCCONTRRESP FROM IMPXMLRESPEXAMERELAC"),
            "11144477735,Roberto Lima,654321,SP,;");
}

// A payment's complementary income-tax groups: each group a row under the
// beneficiary, the employer and the report date, with the groups around it.
TEST_P(ImpXMLExecutarTeste, GruposDeImpostoDoPagamentoEncenados) {
  Copiar("S1210_54285716917_202506.xml");
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  // The key columns shared by the tables below: worker, employer and report date. They are put in
  // front of both the query and the expected text, so that each case lists just its own columns.
  const char* const chave = "54285716917,12345678,14/02/2025,";
  const std::vector<std::pair<std::string, std::string>> casos{
      {"CPFTRAB, PERAPUR, PERREFAJUSTE, NRREC1210ORIG FROM IMPXMLPAGAMENTOSPERANT",
       "54285716917,2025-06,01/05/2025,1.1.1234567890123456789;"},
      {"CPFDEP, DTNASCTO, NOME, DEPIRRF, TPDEP FROM IMPXMLPAGAMENTOSDEP", "11144477735,20/08/2015,Lucas Pereira,S,03;"},
      {"TPCR, TPREND, CPFDEP, VLRDEDDEP FROM IMPXMLPAGAMENTOSCR", "056107,11,11144477735,189.59;"},
      {"TPCR, TPREND, CPFDEP, VLRDEDDEP FROM IMPXMLPAGAMENTOSPENALIM", "056107,11,11144477735,400.00;"},
      {"TPCR, TPPREV, CNPJENTIDPC, VLRDEDPC, VLRPATROCFUNP FROM IMPXMLPAGAMENTOSPREVIDCOMPL",
       "056107,2,11222333000181,120.00,30.00;"},
      {"TPCR, TPPROCRET, NRPROCRET, CODSUSP FROM IMPXMLPAGAMENTOSPROCRET", "056107,2,12345678901234567,1001;"},
      {"TPCR, INDAPURACAO, VLRNRETIDO, VLRDEPJUD, VLRCMPANOCAL, VLRRENDSUSP FROM IMPXMLPAGAMENTOSVALORES",
       "056107,1,50.00,20.00,,300.00;"},
      {"TPCR, INDAPURACAO, INDTPDEDUCAO, VLRDEDSUSP, CNPJENTIDPC, CPFDEP, VLRDEPENSUSP FROM IMPXMLPAGAMENTOSDEDSUSP",
       "056107,1,5,189.59,,11144477735,189.59;"},
      {"CNPJOPER, REGANS, VLRSAUDETIT, CPFDEP, VLRSAUDEDEP FROM IMPXMLPAGAMENTOSPLANSAUDE",
       "11222333000181,123456,250.00,11144477735,90.00;"},
      {"INDORGREEMB, CNPJOPER, REGANS, CPFBENEF FROM IMPXMLPAGAMENTOSREEMBMED", "1,11222333000181,123456,11144477735;"},
      {"TPINSC, VLRREEMB, VLRREEMBANT FROM IMPXMLPAGAMENTOSDETREEMBTIT", "1,80.00,10.00;"},
  };
  for (const auto& [consulta, esperado] : casos) {
    SCOPED_TRACE(consulta);
    // The table of earlier periods is the exception. Its case selects its own CPFTRAB, so the
    // prefix is left out when the query text contains PERANT. A new case with those letters in a
    // column name would lose the prefix as well.
    const bool comChave = consulta.find("PERANT") == std::string::npos;
    EXPECT_EQ(Linhas("SELECT " + std::string(comChave ? "CPFTRAB, NRINSC, DTLAUDO, " : "") + consulta),
              (comChave ? chave : "") + esperado);
  }

  // A rectification replaces what the payment it rectifies staged.
  Conexao().Executar("UPDATE IMPXMLPAGAMENTOS SET NRRECIBO = '1.1.0000000000000000015'");
  std::string retificacao =
      Retificacao(Ler(PastaAmostras() / "S1210_54285716917_202506.xml"), "1.1.0000000000000000015",
                  "ID1123456780000002025010110000000015", "ID1123456780000002025010110000000040");
  Trocar(retificacao, "<vlrSaudeTit>250.00</vlrSaudeTit>", "<vlrSaudeTit>275.00</vlrSaudeTit>");
  Escrever("retificacao.xml", retificacao);
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT IDEVENTO, VLRSAUDETIT FROM IMPXMLPAGAMENTOSPLANSAUDE"),
            "ID1123456780000002025010110000000040,275.00;");
  EXPECT_EQ(Linhas("SELECT IDEVENTO FROM IMPXMLPAGAMENTOSPERANT"), "ID1123456780000002025010110000000040;");
}

// A remuneration's other employments, lawsuits, worked days, lawyers and the
// differences of earlier periods: each group a row with the groups around it.
TEST_P(ImpXMLExecutarTeste, GruposDaRemuneracaoEncenados) {
  Copiar("S1200_54285716917_202506.xml");
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  // Each pair is a select list with its table and the rows expected from it. The two worked days,
  // 5 and 12, are repeated elements of one group and so give two rows.
  const std::vector<std::pair<std::string, std::string>> casos{
      {"CPFTRAB, TPINSC, NRINSC, CODCATEG, VLRREMUNOE FROM IMPXMLMULTIPLOSVINCULOS",
       "54285716917,1,11222333000181,101,1500.00;"},
      {"CPFTRAB, TPTRIB, NRPROCJUD, CODSUSP FROM IMPXMLPROCJUDICIAIS", "54285716917,2,12345678901234567890,1001;"},
      {"CPFTRAB, DIA FROM IMPXMLINTERMITENTE ORDER BY DIA", "54285716917,5;54285716917,12;"},
      {"CPFTRAB, IDEDMDEV, TPINSC, NRINSC, VLRADV FROM IMPXMLIDENTIFICACAOADV",
       "54285716917,FOLHA202506,1,11222333000181,350.00;"},
      {"IDEDMDEV, DTACCONV, TPACCONV, DSC, REMUNSUC, PERREF, TPINSC, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, "
       "IDETABRUBR, QTDRUBR, VRRUBR FROM IMPXMLREMUNDIFERENCA",
       "FOLHA202506,20/05/2025,A,Acordo coletivo de 2025,N,2025-05,1,12345678000195,LOT01,M0101,1000,TAB01,,125.00;"},
  };
  for (const auto& [consulta, esperado] : casos) EXPECT_EQ(Linhas("SELECT " + consulta), esperado) << consulta;

  // A rectification replaces what the remuneration it rectifies staged.
  Conexao().Executar("UPDATE IMPXMLREMUNERACAO SET NRRECIBO = '1.1.0000000000000000014'");
  std::string retificacao =
      Retificacao(Ler(PastaAmostras() / "S1200_54285716917_202506.xml"), "1.1.0000000000000000014",
                  "ID1123456780000002025010110000000014", "ID1123456780000002025010110000000041");
  // Day 12 becomes 13 while day 5 is left alone. The expected rows are 5 and 13, both under the
  // new Id: a row for 12 would mean that the old rows were merged with the new ones instead of
  // replaced.
  Trocar(retificacao, "<dia>12</dia>", "<dia>13</dia>");
  Escrever("retificacao.xml", retificacao);
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT IDEVENTO, DIA FROM IMPXMLINTERMITENTE ORDER BY DIA"),
            "ID1123456780000002025010110000000041,5;ID1123456780000002025010110000000041,13;");
  EXPECT_EQ(Linhas("SELECT IDEVENTO FROM IMPXMLREMUNDIFERENCA"), "ID1123456780000002025010110000000041;");
}

// A group that repeats within one event keeps a row per occurrence: the
// second other employment, lawsuit, earlier-period item, payment group or
// loan deduction does not replace the first.
TEST_P(ImpXMLExecutarTeste, GruposRepetidosGuardamCadaOcorrencia) {
  // A copy of the element's first occurrence after `depois`, right behind it.
  const auto duplicar = [](std::string& texto, const std::string& elemento, const std::string& depois = {}) {
    // The search starts at `depois` when it is given, which reaches an element that also occurs
    // earlier in the text. The 3 added to the name's length covers "</" and ">", so fim lies just
    // behind the element and the copy is inserted there, next to the original as the layout
    // expects of a repeated group.
    const std::size_t ini = texto.find("<" + elemento + ">", depois.empty() ? 0 : texto.find(depois));
    const std::size_t fim = texto.find("</" + elemento + ">", ini) + elemento.size() + 3;
    texto.insert(fim, texto.substr(ini, fim - ini));
  };
  const std::string emprestimo =
      "<descFolha><tpDesc>1</tpDesc><instFinanc>001</instFinanc><nrDoc>CTR-2025-01</nrDoc>"
      "<observacao>Parcela 3 de 24</observacao></descFolha>";
  std::string remuneracao = Ler(PastaAmostras() / "S1200_54285716917_202506.xml");
  for (const char* grupo : {"remunOutrEmpr", "procJudTrab"}) duplicar(remuneracao, grupo);
  // Items occur in the current period too. Starting at <remunPerAnt> copies an item of the earlier
  // periods, the one that ends up in IMPXMLREMUNDIFERENCA.
  duplicar(remuneracao, "itensRemun", "<remunPerAnt>");
  // 200.00 is the value of the item with code 2000. Adding the loan behind it gives the
  // remuneration two deductions, one on item 1000 from the sample and this one on 2000, with the
  // same contract number on both.
  Trocar(remuneracao, "<vrRubr>200.00</vrRubr>", "<vrRubr>200.00</vrRubr>" + emprestimo);
  Escrever("remuneracao.xml", remuneracao);
  std::string pagamento = Ler(PastaAmostras() / "S1210_54285716917_202506.xml");
  for (const char* grupo :
       {"infoDep", "dedDepen", "penAlim", "previdCompl", "infoProcRet", "planSaude", "infoReembMed"})
    duplicar(pagamento, grupo);
  Escrever("pagamento.xml", pagamento);
  Copiar("S2299_54285716917_20250630.xml");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 3. Com erro: 0."));

  // Each table has to hold two rows with two different SEQ values. Some of them, such as the
  // amounts and suspended deductions, belong to groups that were not copied directly; they double
  // because the lawsuit group around them was copied.
  for (const char* tabela :
       {"IMPXMLMULTIPLOSVINCULOS", "IMPXMLPROCJUDICIAIS", "IMPXMLREMUNDIFERENCA", "IMPXMLDESCFOLHA",
        "IMPXMLPAGAMENTOSDEP", "IMPXMLPAGAMENTOSCR", "IMPXMLPAGAMENTOSPENALIM", "IMPXMLPAGAMENTOSPREVIDCOMPL",
        "IMPXMLPAGAMENTOSPROCRET", "IMPXMLPAGAMENTOSVALORES", "IMPXMLPAGAMENTOSDEDSUSP", "IMPXMLPAGAMENTOSPLANSAUDE",
        "IMPXMLPAGAMENTOSREEMBMED", "IMPXMLPAGAMENTOSDETREEMBTIT"})
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*), COUNT(DISTINCT SEQ) FROM ") + tabela), "2,2;") << tabela;
  EXPECT_EQ(Linhas("SELECT CPFTRAB, CODRUBR, TPDESC, INSTFINANC, NRDOC, OBSERVACAO FROM IMPXMLDESCFOLHA ORDER BY SEQ"),
            "54285716917,1000,1,1,CTR-2025-01,Parcela 3 de 24;54285716917,2000,1,1,CTR-2025-01,Parcela 3 de 24;");
  // The dismissal's deduction is compared with values built from the dismissal row itself, which
  // ties it to that event and worker without writing the Id here.
  EXPECT_EQ(Linhas("SELECT IDEVENTO, CPFTRAB, CODRUBR, NRDOC FROM IMPXMLDESLIGDESCFOLHA"),
            Linhas("SELECT IDEVENTO, CPFTRAB, '1000', 'CTR-2025-01' FROM IMPXMLDESLIG"));
  EXPECT_EQ(Linhas("SELECT CODRUBR, VRRUBR FROM IMPXMLREMUNDIFERENCA ORDER BY SEQ"), "1000,125.00;1000,125.00;");

  // Read again, nothing is added; a rectified remuneration takes its
  // deductions with it (the sample's own item keeps its one).
  const std::string antes = TodasAsLinhas();
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(TodasAsLinhas(), antes);
  Conexao().Executar("UPDATE IMPXMLREMUNERACAO SET NRRECIBO = '1.1.0000000000000000014'");
  // The folder is emptied before the rectification, so that the remuneration with its doubled
  // groups is not read again. The new file comes from the unaltered sample, where each of these
  // groups occurs once.
  fs::remove_all(pasta_);
  fs::create_directories(pasta_);
  Escrever("retificacao.xml", Retificacao(Ler(PastaAmostras() / "S1200_54285716917_202506.xml"),
                                          "1.1.0000000000000000014", "ID1123456780000002025010110000000014",
                                          "ID1123456780000002025010110000000042"));
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  // Down from two deductions to one, and from two other employments to one, both from the
  // rectifying event. The dismissal's own deduction stays, although its file is no longer in the
  // folder and the loan is the same.
  EXPECT_EQ(Linhas("SELECT IDEVENTO, CODRUBR FROM IMPXMLDESCFOLHA"), "ID1123456780000002025010110000000042,1000;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLMULTIPLOSVINCULOS"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLDESLIGDESCFOLHA"), "1;");
}

// Rubrics: one relation row per table and code, described by the S-1010,
// flagged by the S-1200 and S-2299 that use them, related by the importer to
// the pay item of the same code; the dismissal motive to the one cause of
// that eSocial motive.
TEST_P(ImpXMLExecutarTeste, RubricasEMotivoDeDesligamentoRelacionados) {
  // Takes a pay item code from the database instead of fixing one. With no pay item MIN is null
  // and the row reads ";", which the assertion stops; otherwise the last character, the semicolon,
  // is cut off.
  const std::string item = Linhas("SELECT MIN(CODIGOEVENTO) FROM EVENTO");
  ASSERT_NE(item, ";");
  const std::string codigo = item.substr(0, item.size() - 1);
  const auto copiar = [&](const std::string& amostra) {
    std::string texto = Ler(PastaAmostras() / amostra);
    // The sample codes 1000 and 3000 get a letter so that they cannot meet a pay item of the same
    // number by chance. Code 2000 becomes the code of a pay item that exists, the one rubric the
    // importer should relate.
    Trocar(texto, "<codRubr>1000</codRubr>", "<codRubr>R1000</codRubr>");
    Trocar(texto, "<codRubr>3000</codRubr>", "<codRubr>R3000</codRubr>");
    Trocar(texto, "<codRubr>2000</codRubr>", "<codRubr>" + codigo + "</codRubr>");
    Escrever(amostra, texto);
  };
  for (const char* a : {"S1010_1000.xml", "S1200_54285716917_202506.xml", "S2299_54285716917_20250630.xml"}) copiar(a);
  // Leaves exactly one dismissal cause with motive 2, the "02" of the S-2299 sample. The order
  // matters: clearing after setting would also remove the motive from the cause just chosen.
  Conexao().Executar("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = NULL WHERE CODIGOMOTIVODESLIG = 2");
  Conexao().Executar("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 2 WHERE CODIGOCAUSA = "
                     "(SELECT MIN(CODIGOCAUSA) FROM CAUSADEMISSAO)");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 3. Com erro: 0."));
  // The three rows show where the columns come from. R1000 is in all three files, so it has a
  // description and both flags. R3000 is used by the dismissal alone and has that flag and no
  // description. The pay item's code is used by the remuneration alone, and it is the one with
  // CODIGOEVENTO filled and type 1.
  EXPECT_EQ(Linhas("SELECT CODRUBR, IDETABRUBR, DSCRUBR, NATRUBR, INIVALID, UTILIZADO1200, UTILIZADO2299, CODIGOEVENTO, "
                   "TIPORELACIONAMENTO FROM IMPXMLRUBRICARELAC ORDER BY CODRUBR"),
            codigo + ",TAB01,,,,1,," + codigo + ",1;R1000,TAB01,Salario mensal,1000,01/01/2025,1,1,,;"
                     "R3000,TAB01,,,,,1,,;");
  // The difference of the two codes is 0 when the relation points to the cause prepared above, so
  // the expected text does not depend on which code that cause has.
  EXPECT_EQ(Linhas("SELECT R.MTVDESLIG, R.CODIGOCAUSA - C.CODIGOCAUSA, R.TIPORELACIONAMENTO FROM "
                   "IMPXMLCAUSADEMISSAORELAC R, CAUSADEMISSAO C WHERE C.CODIGOMOTIVODESLIG = 2"),
            "02,0,1;");
  // Read again, the rubrics keep their rows and flags.
  const std::string antes = TodasAsLinhas();
  EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
  EXPECT_EQ(TodasAsLinhas(), antes);
}

// The rubric the layer writes for pay item 1 (S-1010), read back by the
// importer: the same table, code, nature, type and incidences, related to
// the pay item itself.
TEST_P(ImpXMLExecutarTeste, RubricaEscritaPelaCamadaLidaDeVolta) {
  // The file is made from pay item 1 in the database, not from a sample, so the test fails if the
  // writing and the reading side disagree on a field. CODIGOEVENTO 1 at the end of the expected
  // row closes the circle: the code read leads back to the item it was written from.
  EscreverGerado("S-1010", {{"CODIGOEVENTO", 1}, {"CODIGOSERVICO", 0}, {"IDETABRUBREXTERIOR", "N"}},
                 "S1010_rubrica_1.xml");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 1. Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT CODRUBR, IDETABRUBR, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, "
                   "CODINCPISPASEP, INIVALID, CODIGOEVENTO, TIPORELACIONAMENTO FROM IMPXMLRUBRICARELAC"),
            "1,N,Salário Mensal,1000,1,11,11,11,00,01/01/2024,1,1;");
}

// The demo's March payroll as the layer writes it (Bruno's S-1200 and the
// S-1210 of April that pays it, with the dependant the calculation
// deducted), read back: each staged with the values it was made from.
TEST_P(ImpXMLExecutarTeste, RemuneracaoEPagamentoEscritosPelaCamadaLidosDeVolta) {
  // The payroll has to be calculated first, because both events are made from its results. The
  // payment is asked for April although the salary is March's: the file's PERAPUR is 2025-04 and
  // its PERREF 2025-03.
  payroll::CalcularPeriodoDemonstracao(Conexao());
  EscreverGerado("S-1200",
                 {{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))},
                  {"CPFFUNC", std::string("98765432100")},
                  {"INDAPURACAO", 1}},
                 "S1200_bruno_202503.xml");
  EscreverGerado("S-1210",
                 {{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 4, 1))}, {"CPFFUNC", std::string("98765432100")}},
                 "S1210_bruno_202504.xml");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 2. Com erro: 0."));
  // The two files have to agree. Items 1, 10 and 13 add up to 2200.00 + 150.00 + 28.85 = 2378.85;
  // less 191.33 of item 70 this gives 2187.52, the net amount in the payment. Both also carry the
  // same demonstrative, FP202503-DEMO0002, the link between what was earned and what was paid.
  const std::vector<std::pair<std::string, std::string>> casos{
      {"CPFTRAB, PERAPUR, INDRETIF, INDAPURACAO FROM IMPXMLREMUNERACAO", "98765432100,2025-03,1,1;"},
      {"CPFTRAB, IDEDMDEV, CODCATEG FROM IMPXMLDMDEVTRAB", "98765432100,FP202503-DEMO0002,101;"},
      {"IDEDMDEV, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, QTDRUBR, VRRUBR FROM IMPXMLINFOPERAPUR ORDER BY CODRUBR",
       "FP202503-DEMO0002,12345678000195,1,DEMO0002,1,30.00,2200.00;FP202503-DEMO0002,12345678000195,1,DEMO0002,10,"
       "10.00,150.00;FP202503-DEMO0002,12345678000195,1,DEMO0002,13,5.00,28.85;FP202503-DEMO0002,12345678000195,1,"
       "DEMO0002,70,,191.33;"},
      {"CPFTRAB, PERAPUR, IDEDMDEV, DTPGTO, TPPGTO, PERREF, VRLIQ FROM IMPXMLPAGAMENTOS",
       "98765432100,2025-04,FP202503-DEMO0002,04/04/2025,1,2025-03,2187.52;"},
      // No medical report: its key date is the empty one.
      {"DTLAUDO, TPCR, TPREND, CPFDEP, VLRDEDDEP FROM IMPXMLPAGAMENTOSCR", "01/01/1900,056107,11,31592653588,189.59;"},
  };
  for (const auto& [consulta, esperado] : casos) EXPECT_EQ(Linhas("SELECT " + consulta), esperado) << consulta;
}

// The demo's termination of Daniel (28/02/2025) and its complementary one
// as the layer writes their S-2299 (one demonstrative each, both paying
// item 1 on the same lotação), and the demo director's S-2306 of
// 01/05/2025, read back: each staged with the values it was made from,
// every item of every demonstrative kept.
TEST_P(ImpXMLExecutarTeste, DesligamentoEAlteracaoSemVinculoEscritosPelaCamadaLidosDeVolta) {
  // The items already stored for this contract are removed, so that the three inserted below are
  // the whole content of the two terminations and the expected rows can be complete.
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  corvane::teste::InserirItemRescisaoDaniel(Conexao(), 1, 1, "28", "1000.00");
  corvane::teste::InserirItemRescisaoDaniel(Conexao(), 1, 70, "0", "75.00");
  // The complementary termination gets its own row, number 2, before the item that belongs to it
  // is inserted.
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 2},
                                 {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 2, 28))}});
  corvane::teste::InserirItemRescisaoDaniel(Conexao(), 2, 1, "0", "120.00");
  // The key names termination 1, yet the file covers the complementary one as well: the rows
  // expected below come from RS1 and RS2 in one event.
  EscreverGerado("S-2299", {{"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 1}}, "S2299_daniel_20250228.xml");
  EscreverGerado("S-2306", {{"CODIGOFUNCCONTR", 50}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 5, 1))}},
           "S2306_diretor_20250501.xml");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 2. Com erro: 0."));
  // Item 1 is paid by both demonstratives on the same lotação, 1000.00 and 120.00, so the
  // demonstrative has to be part of what tells rows apart. A quantity of 0 comes back empty, while
  // 28 comes back as 28.00.
  const std::vector<std::pair<std::string, std::string>> casos{
      {"CPFTRAB, MATRICULA, INDRETIF, MTVDESLIG, DTDESLIG, DTAVPRV, INDPAGTOAPI, DTPROJFIMAPI, PENSALIM "
       "FROM IMPXMLDESLIG",
       "66260701500,DEMO0051,1,02,28/02/2025,28/02/2025,S,08/04/2025,0;"},
      {"IDEDMDEV, CPFTRAB, CODLOTACAO, CODRUBR, QTDRUBR, VRRUBR, INDAPURIR FROM IMPXMLDESLIGDETVERB "
       "ORDER BY IDEDMDEV, CODRUBR",
       "RS1-DEMO0051,66260701500,1,1,28.00,1000.00,0;RS1-DEMO0051,66260701500,1,70,,75.00,0;"
       "RS2-DEMO0051,66260701500,1,1,,120.00,0;"},
      {"CPFTRAB, MATRICULA, DTALTERACAO, CODCARGO, NMCARGO, CODCBO, VRSALFX, UNDSALFIXO, STATUSFUNCARGO, "
       "STATUSFUNCSALARIO FROM IMPXMLHISTORICOCONTR",
       "16180339805,DEMO0050,01/05/2025,,Gerente Administrativo,142105,3000.00,5,0,0;"},
  };
  for (const auto& [consulta, esperado] : casos) EXPECT_EQ(Linhas("SELECT " + consulta), esperado) << consulta;
}

// The central download: the finished queries not yet imported give the
// answers and archives of their folders, and are marked imported; a query
// still running or imported before is not read.
TEST_P(ImpXMLExecutarTeste, OrigemCentralLeAsPastasDasConsultasConcluidas) {
  // The root lies inside the test folder. The variable is set before any path is built, because
  // the helper that fills the folders and the importer must both arrive at the same place.
  const fs::path raiz = pasta_ / "central";
  ::setenv("TAVIREL_CENTRAL_DOWNLOAD", raiz.c_str(), 1);
  Esvaziar({"IMPXMLCENTRALDOWNLOAD"});
  // Query code, status and imported flag, one query per case: 7 (status 3) and 10 (status 4) are
  // finished and new, 8 (status 1) is still running, and 9 is finished but already imported.
  for (const auto& [codigo, status, importado] :
       std::initializer_list<std::tuple<int, int, const char*>>{{7, 3, "0"}, {8, 1, "0"}, {9, 4, "1"}, {10, 4, "0"}})
    Conexao().Executar("INSERT INTO IMPXMLCENTRALDOWNLOAD (CODIGO, CODIGOEMPRESA, STATUS, IMPORTADO, IMPORTADOADMISSAO) "
                       "VALUES (" + std::to_string(codigo) + ", 1, " + std::to_string(status) + ", '" + importado +
                       "', '" + importado + "')");
  const auto preencher = [&](int consulta, const std::string& nome, const std::string& conteudo) {
    const fs::path pasta = PastaArquivosCentralDownload(1, consulta);
    fs::create_directories(pasta);
    std::ofstream(pasta / nome, std::ios::binary) << conteudo;
  };
  preencher(7, "download.xml", Ler(PastaAmostras() / "Download_S2200_37492651864_20250402.xml"));
  // The second entry of the archive is a text file. It is neither imported nor counted as an
  // error: the run reports two files read and two imported.
  preencher(10, "lote.zip", GravarArquivoZip({{"S2300.xml", Ler(PastaAmostras() / "S2300_24681357928_20250203.xml")},
                                              {"leia.txt", "nada"}}));
  // The folders of queries 8 and 9 hold valid admissions on purpose. If the importer went by what
  // is on disk instead of by the state of the query, their worker would appear among the CPFs
  // below.
  preencher(8, "S2200.xml", Ler(PastaAmostras() / "S2200_54285716917_20250407.xml"));
  preencher(9, "S2200.xml", Ler(PastaAmostras() / "S2200_54285716917_20250701.xml"));
  EXPECT_EQ(PastaArquivosCentralDownload(1, 7),
            raiz / ("Perso_" + TnDMPersonalizacao::GetPersoCodigo()) / "Empresa_1" / "7");
  const std::string mensagens = Importar(kOrigemCentralDownload);
  ::unsetenv("TAVIREL_CENTRAL_DOWNLOAD");
  EXPECT_THAT(mensagens, HasSubstr("Arquivos lidos: 2. Importados: 2. Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT CPF FROM IMPXML ORDER BY CPF"), "24681357928;37492651864;");
  // 7 and 10 have both flags set by the run, 8 keeps its zeros so that it can be imported once
  // finished, and 9 stays as it was.
  EXPECT_EQ(Linhas("SELECT CODIGO, IMPORTADO, IMPORTADOADMISSAO FROM IMPXMLCENTRALDOWNLOAD ORDER BY CODIGO"),
            "7,1,1;8,0,0;9,1,1;10,1,1;");
}

// An exclusion takes away every staged row of the event its receipt names,
// for each event kept only in staged tables.
TEST_P(ImpXMLExecutarTeste, ExclusaoRemoveOEncenadoDeCadaEvento) {
  // A sample, the event code the exclusion names, and the tables the sample fills. A new table for
  // one of these events has to be added to its list, or its rows are not checked here.
  struct Caso {
    const char* amostra;
    const char* evento;
    std::vector<const char*> tabelas;
  };
  const std::vector<Caso> casos{
      {"S2220_54285716917_20250408.xml", "S-2220", {"IMPXMLEXAMES", "IMPXMLEXAMESCOMPLEMENTARES"}},
      {"S2299_54285716917_20250630.xml", "S-2299", {"IMPXMLDESLIG", "IMPXMLDESLIGDETVERB", "IMPXMLDESLIGDESCFOLHA"}},
      {"S1200_54285716917_202506.xml",
       "S-1200",
       {"IMPXMLREMUNERACAO", "IMPXMLDMDEVTRAB", "IMPXMLINFOPERAPUR", "IMPXMLMULTIPLOSVINCULOS", "IMPXMLPROCJUDICIAIS",
        "IMPXMLINTERMITENTE", "IMPXMLIDENTIFICACAOADV", "IMPXMLREMUNDIFERENCA", "IMPXMLDESCFOLHA"}},
      {"S1210_54285716917_202506.xml",
       "S-1210",
       {"IMPXMLPAGAMENTOS", "IMPXMLPAGAMENTOSPERANT", "IMPXMLPAGAMENTOSDEP", "IMPXMLPAGAMENTOSCR",
        "IMPXMLPAGAMENTOSPENALIM", "IMPXMLPAGAMENTOSPREVIDCOMPL", "IMPXMLPAGAMENTOSPROCRET",
        "IMPXMLPAGAMENTOSVALORES", "IMPXMLPAGAMENTOSDEDSUSP", "IMPXMLPAGAMENTOSPLANSAUDE",
        "IMPXMLPAGAMENTOSREEMBMED", "IMPXMLPAGAMENTOSDETREEMBTIT"}},
      {"S1299_202506.xml", "S-1299", {"IMPXMLFECHAMENTO"}},
      {"S2210_54285716917_20250510.xml", "S-2210", {"IMPXMLCAT"}},
  };
  // Takes the signature and the closing tag from a sample once, for all the exclusions built in
  // the loop. The lambda is called on the spot so that the result can be const.
  const std::string assinatura = [&] {
    const std::string a = Ler(PastaAmostras() / "S2230_54285716917_20250512.xml");
    return a.substr(a.find("<Signature"));
  }();
  // Ends both the receipt and the event Id, so that each case has its own. Six cases run from 30
  // to 35; the Id text leaves room for exactly two digits, and with three it would be longer than
  // the samples' Ids.
  int seq = 30;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento);
    // Each case starts with an empty folder, since the sample and exclusion of the case before
    // would otherwise be read again. The database is not emptied; the exclusion of each case
    // clears its own tables.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    Copiar(c.amostra);
    EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
    const std::string recibo = "1.1.00000000000000000" + std::to_string(seq);
    for (const char* t : c.tabelas) {
      // The tables must hold rows before the exclusion, otherwise the zeros at the end would prove
      // nothing.
      EXPECT_NE(Linhas(std::string("SELECT COUNT(*) FROM ") + t), "0;") << t;
      // Not every staged table has a receipt column, so the dictionary is asked first. Rows in a
      // table without one can be found just through the event they belong to, and they have to go
      // as well.
      if (TnDicionario::Instancia()->PegarTabela(t).Coluna("NRRECIBO"))
        Conexao().Executar(std::string("UPDATE ") + t + " SET NRRECIBO = '" + recibo + "'");
    }
    Escrever("exclusao.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
             "evtExclusao/v_S_01_03_00\"><evtExclusao Id=\"ID11234567800000020250101100000000" +
                 std::to_string(seq) +
                 "\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                 "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoExclusao><tpEvento>" +
                 c.evento + "</tpEvento><nrRecEvt>" + recibo + "</nrRecEvt></infoExclusao></evtExclusao>" + assinatura);
    // The sample is read again together with the exclusion, and the tables must still end up
    // empty. This exclusion has no worker group, unlike the ones in the earlier tests: the event
    // code and the receipt are enough to find the rows.
    EXPECT_THAT(Importar(), HasSubstr("Com erro: 0."));
    for (const char* t : c.tabelas) EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + t), "0;") << t;
    ++seq;
  }
}

// TEST_P bodies run only when the suite is instantiated with parameters, which this line does. The
// parameter decides the connection, and SetUp puts its type into the folder's name.
TAVIREL_NOS_DOIS_MOTORES(ImpXMLExecutarTeste);

// The demo database holds one run of the demo company over the samples.
class ImpXMLDemoTeste : public fw::teste::TnTesteModulo {};

// Uses a fixture without the emptying of tables, because the rows the demo steps left are what is
// checked. The expected count comes from the demo's own list of samples and follows it when one is
// added.
TEST_P(ImpXMLDemoTeste, DemoTemUmaImportacaoDasAmostras) {
  EXPECT_EQ(Linhas("SELECT QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = 1"),
            std::to_string(AmostrasImpXML().size()) + ",0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1 AND CPF = '54285716917'"), "2;");
}

// The demo wrote its ready admissions, all after its calculated month
// 03/2025, through the work area (Renata's job title is not related and
// waits), then recorded the imported S-1210 of their worker and staged the
// later cadastral alterations; the steps run in that order.
TEST_P(ImpXMLDemoTeste, DemoGravaAsAdmissoesProntasAntesDoS1210EDasAlteracoes) {
  // Status 4 marks the three admissions written to the contracts and 1 the one still waiting for a
  // code. The next query finds the same three as contracts, with the dates of the events.
  EXPECT_EQ(Linhas("SELECT CPF, DATAADM, ADMISSAO FROM IMPXML WHERE CODIGOEMPRESA = 1 ORDER BY CPF, DATAADM"),
            "24681357928,03/02/2025,1;37492651864,02/04/2025,4;54285716917,07/04/2025,4;54285716917,01/07/2025,4;");
  EXPECT_EQ(Linhas("SELECT C.MATRICULAESOCIAL, C.DATAADM FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON "
                   "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND P.CPFFUNC IN "
                   "('37492651864', '54285716917') ORDER BY C.DATAADM"),
            "M0103,02/04/2025;M0101,07/04/2025;M0102,01/07/2025;");
  // The imported payment keeps the code of the transaction made for it, and the join goes through
  // that code, so a payment without a transaction would give no row.
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.STATUS FROM IMPXMLPAGAMENTOS G JOIN ESOCIALTRANSACAO T ON "
                   "T.CODIGOEMPRESA = G.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = G.CODIGOTRANSACAO "
                   "WHERE G.CODIGOEMPRESA = 1"),
            "S-1210,8;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLALTFUNCGRAVAR WHERE CODIGOEMPRESA = 1 AND STATUS = 2"), "2;");

  const auto passos = PassosDemo();
  // Gives the position of a step by its exact name, or -1 when there is none. The names are plain
  // text, so a step renamed in the demo has to be renamed here too.
  const auto ordem = [&](const char* nome) {
    const auto p = std::find_if(passos.begin(), passos.end(), [&](const TnPassoDemo& x) { return x.nome == nome; });
    return p == passos.end() ? -1 : static_cast<int>(p - passos.begin());
  };
  const int gravar = ordem("Admissões da importação XML de demonstração gravadas");
  // Stops the test when the step is missing, because the value is used below as an index into the
  // list, where -1 would be out of range.
  ASSERT_GE(gravar, 0);
  // Before any step, the demo asks for the schemas its events are validated against.
  EXPECT_EQ(ordem("Esquemas oficiais do eSocial e da EFD-Reinf"), 0);
  EXPECT_LT(ordem("Certificado digital da empresa de demonstração"), gravar);
  EXPECT_LT(ordem("Relacionamentos da importação XML de demonstração"), gravar);
  EXPECT_GT(ordem("Transações S-1210 da importação de demonstração"), gravar);
  EXPECT_GT(ordem("Alterações da importação XML de demonstração preparadas"), gravar);
  // A second run writes nothing again.
  EXPECT_EQ(passos[static_cast<std::size_t>(gravar)].executar(Conexao()), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND MATRICULAESOCIAL LIKE 'M010%'"),
            "3;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLDemoTeste);

}  // namespace
}  // namespace nRuvOImpXMLExecutar_U_test
}  // namespace corvane
