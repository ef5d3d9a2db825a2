/*
 * Runs the XML importer over a temporary folder and checks what it leaves in the database. Each
 * test fills the folder with sample files, altered copies or zips, calls Importar, and compares
 * the messages, the staged tables, the admissions in IMPXML and the run's log. The helpers return
 * query results as text, with commas between columns and a semicolon after each row, so a whole
 * result is compared at once.
 */
#include "nRuvOImpXMLExecutar_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

fs::path PastaAmostras() {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  return fs::path(raiz ? raiz : ".") / "esocial/import/testdata";
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string Ler(const fs::path& p) {
  std::ifstream e(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(e), {});
}

class ImpXMLExecutarTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // Emptying the log tables also matters for the expected run numbers, which start at 1 in each
    // test.
    Esvaziar({"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML", "IMPXML",
              "XML2200EVTADMISSAO", "XML2200VINCULO", "XML2200INFOCELETISTA", "XML2200INFOCONTRATO"});
    // The process number and the connection type keep parallel runs and the suite's different
    // connections out of each other's folder. A folder left behind under the same name is removed
    // first.
    pasta_ = fs::temp_directory_path() / ("impxml_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp was skipped; pasta_ is then an empty path and
    // there is nothing to remove.
    fs::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }
  void Copiar(const std::string& amostra, const std::string& nome = {}) {
    // copy_file throws if the target exists, so copying a sample twice in one test needs a second
    // name.
    fs::copy_file(PastaAmostras() / amostra, pasta_ / (nome.empty() ? amostra : nome));
  }
  void Escrever(const std::string& nome, const std::string& conteudo) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the importer reads it.
    std::ofstream(pasta_ / nome, std::ios::binary) << conteudo;
  }
  // Runs the importer over the folder; its messages.
  std::string Importar(int origem = kOrigemArquivosLocal, const std::string& cpf = {}, TnData ini = {},
                       TnData fim = {}) {
    // The messages are cleared and a new importer is built on each call, so the text returned and
    // the filters belong to this run alone. The database rows of earlier runs in the same test
    // remain.
    avisos_.Limpar();
    TnRuvOImpXMLExecutar importador(Conexao());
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
  std::string Admissoes() {
    return Linhas("SELECT CPF, COLABORADOR, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP FROM IMPXML "
                  "WHERE CODIGOEMPRESA = 1 ORDER BY CPF, DATAADM");
  }
  std::string Runs() {
    return Linhas("SELECT SEQUENCIA, QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML "
                  "WHERE CODIGOEMPRESA = 1 ORDER BY SEQUENCIA");
  }

  fs::path pasta_;
  TnAviso avisos_;
};

// An admission is told apart by CPF and admission date together. The two samples share the CPF and
// differ in the date, so neither may replace the other.
TEST_P(ImpXMLExecutarTeste, DuasAdmissoesDoMesmoCPFSaoDuasLinhas) {
  Copiar("S2200_52998224725_20250106.xml");
  Copiar("S2200_52998224725_20250701.xml");
  EXPECT_THAT(Importar(), HasSubstr("Arquivos lidos: 2. Importados: 2. Com erro: 0."));
  EXPECT_EQ(Admissoes(),
            "52998224725,Marcos Pereira,06/01/2025,1,-1,-1,-1;52998224725,Marcos Pereira,01/07/2025,1,-1,-1,-1;");
  // Both events carry run number 1 because a single run read both files.
  EXPECT_EQ(Linhas("SELECT IDEVENTO, CPFTRAB, NMTRAB, DTNASCTO, SEQIMPORTACAO FROM XML2200EVTADMISSAO "
                   "WHERE CODIGOEMPRESA = 1 ORDER BY IDEVENTO"),
            "ID1123456780000002025010110000000001,52998224725,Marcos Pereira,10/05/1990,1;"
            "ID1123456780000002025010110000000002,52998224725,Marcos Pereira,10/05/1990,1;");
  EXPECT_EQ(Linhas("SELECT NMCARGO, CBOCARGO, CODCATEG, VRSALFX, QTDHRSSEM FROM XML2200INFOCONTRATO "
                   "WHERE IDEVENTO = 'ID1123456780000002025010110000000001'"),
            "Auxiliar Administrativo,411010,101,2500.00,44.00;");
  EXPECT_EQ(Runs(), "1,2,0;");
}

TEST_P(ImpXMLExecutarTeste, ImportarDeNovoNaoMudaNada) {
  Copiar("S2200_52998224725_20250106.xml");
  Importar();
  // The state after the first run is the baseline. The second run still counts the file as
  // imported and gets its own log row, but may add neither an admission nor a contract row.
  const std::string antes = Admissoes() + Linhas("SELECT COUNT(*) FROM XML2200INFOCONTRATO");
  EXPECT_THAT(Importar(), HasSubstr("Importados: 1. Com erro: 0."));
  EXPECT_EQ(Admissoes() + Linhas("SELECT COUNT(*) FROM XML2200INFOCONTRATO"), antes);
  EXPECT_EQ(Runs(), "1,1,0;2,1,0;");
}

// Another employer's event, a file that does not validate and one that is
// not XML: three messages, three files in the run's archive, the rest imported.
TEST_P(ImpXMLExecutarTeste, ArquivosRecusadosVaoParaOLogEParaOArquivoDeErros) {
  Copiar("S2200_52998224725_20250106.xml");
  std::string outro = Ler(PastaAmostras() / "S2200_52998224725_20250701.xml");
  // The length 25 covers the whole element being replaced, as 14 does for sexo below. If a sample
  // no longer held that text, find would return npos and replace would throw, so the test cannot
  // pass on an unaltered file.
  outro.replace(outro.find("<nrInsc>12345678</nrInsc>"), 25, "<nrInsc>87654321</nrInsc>");
  Escrever("outro_empregador.xml", outro);
  std::string invalido = Ler(PastaAmostras() / "S2200_52998224725_20250701.xml");
  invalido.replace(invalido.find("<sexo>M</sexo>"), 14, "<sexo>X</sexo>");
  Escrever("invalido.xml", invalido);
  Escrever("texto.xml", "isto não é XML");
  const std::string mensagens = Importar();
  EXPECT_THAT(mensagens, HasSubstr("outro_empregador.xml (S-2200): O evento é do empregador 87654321"));
  EXPECT_THAT(mensagens, HasSubstr("invalido.xml (S-2200): O XML do evento não é válido pelo leiaute evtAdmissao.xsd"));
  EXPECT_THAT(mensagens, HasSubstr("texto.xml: "));
  EXPECT_THAT(mensagens, HasSubstr("Arquivos lidos: 4. Importados: 1. Com erro: 3."));
  // The event column is blank for texto.xml, since no event type could be read from it.
  EXPECT_EQ(Linhas("SELECT NOMEARQUIVO, EVENTO FROM LOGEXECIMPORTACAOXMLMSG ORDER BY NOMEARQUIVO"),
            "invalido.xml,S-2200;outro_empregador.xml,S-2200;texto.xml,;");
  EXPECT_EQ(Runs(), "1,1,3;");
  auto ds = Conexao().Abrir("SELECT ARQUIVOERRO FROM LOGEXECIMPORTACAOXMLARQUIVO WHERE CODIGOEMPRESA = 1");
  const std::string zip = ds->FieldByName("ARQUIVOERRO").Valor().ComoBlob().bytes;
  std::vector<std::string> nomes;
  for (const TnEntradaZip& e : LerArquivoZip(std::string_view(zip))) nomes.push_back(e.nome);
  // The archive is expected in name order, although outro_empregador.xml was written before
  // invalido.xml.
  EXPECT_EQ(nomes, (std::vector<std::string>{"invalido.xml", "outro_empregador.xml", "texto.xml"}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "1;");
}

// A zip of the samples is read entry by entry; one that climbs out of its
// folder is a refused file and nothing of it is imported.
TEST_P(ImpXMLExecutarTeste, ArquivoZipLidoERecusadoQuandoInseguro) {
  Escrever("lote.zip", GravarArquivoZip({{"S2200_1.xml", Ler(PastaAmostras() / "S2200_52998224725_20250106.xml")}}));
  Escrever("mau.zip", GravarArquivoZip({{"../x.xml", Ler(PastaAmostras() / "S2200_52998224725_20250701.xml")}}));
  const std::string mensagens = Importar();
  EXPECT_THAT(mensagens, HasSubstr("mau.zip: "));
  EXPECT_THAT(mensagens, HasSubstr("Arquivos lidos: 2. Importados: 1. Com erro: 1."));
  EXPECT_EQ(Linhas("SELECT DATAADM FROM IMPXML WHERE CODIGOEMPRESA = 1"), "06/01/2025;");
  // Extracted as named, "../x.xml" would land in the parent of the test's folder, so that is where
  // its absence is checked.
  EXPECT_FALSE(fs::exists(pasta_.parent_path() / "x.xml"));
}

// The filters keep the admissions of the CPF and dates asked for.
TEST_P(ImpXMLExecutarTeste, FiltrosRestringemAsAdmissoes) {
  Copiar("S2200_52998224725_20250106.xml");
  Copiar("S2200_52998224725_20250701.xml");
  // With a start date of 01/06/2025 and an open end, the January admission is left out and July's
  // is kept.
  Importar(kOrigemArquivosLocal, "", *TnData::LerBR("01/06/2025"), {});
  EXPECT_EQ(Linhas("SELECT DATAADM FROM IMPXML WHERE CODIGOEMPRESA = 1"), "01/07/2025;");
  // No sample has this CPF, so the run adds nothing, and the count of 1 is the July row from the
  // run before.
  Importar(kOrigemArquivosLocal, "111.444.777-35");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "1;");
  // The CPF is given with punctuation although the stored one has digits only. January's admission
  // is added and July's is found again without a duplicate, which makes 2.
  Importar(kOrigemArquivosLocal, "529.982.247-25");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1"), "2;");
}

TEST_P(ImpXMLExecutarTeste, OrigemCentralSemConsultaConcluidaNaoImportaNada) {
  Esvaziar({"IMPXMLCENTRALDOWNLOAD"});
  // Having nothing to import is reported as a message, and the run is still logged with zero
  // files.
  EXPECT_THAT(Importar(kOrigemCentralDownload),
              HasSubstr("Nenhuma consulta concluída da Central de Download XML a importar."));
  EXPECT_EQ(Runs(), "1,0,0;");
  // A missing directory, in contrast, raises an error that reaches the caller.
  EXPECT_EQ(Erro([&] {
              TnRuvOImpXMLExecutar i(Conexao());
              i.SetCodigoEmpresa(1)->SetOrigem(kOrigemArquivosLocal)->SetDiretorio("")->SetAvisos(avisos_)->Executar();
            }),
            "Informe o diretório.");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLExecutarTeste);

}  // namespace
}  // namespace corvane
