/*
 * Checks the fixed-width GRRF text file and the debts written with it, on two levels. The
 * LeiauteGRRF tests call the record builders and helpers directly and compare fields by position,
 * without a database. The GerarGRRFTeste tests insert terminations, run the whole module through
 * Gerar, then look at the error, the messages, the file in a folder of their own and the rows with
 * CHAVEORIGEM 'RUV-GRRF'. Both levels use the same amounts for Daniel, so a difference in only one
 * of them points to the step between table and builder.
 */
#include "nruvDPGerarGRRF_U.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "nRescisaoDemoTeste_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nFileStreamNotUnicode_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"

namespace corvane {
namespace nruvDPGerarGRRF_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
namespace {

// Positions as the layout numbers them, from 1, both ends included.
std::string Campo(const std::string& registro, std::size_t de, std::size_t ate) {
  // Turns an inclusive range into offset and length: positions 4 to 17 become offset 3, length 14.
  // It counts bytes, so it fits records that are plain ASCII.
  return registro.substr(de - 1, ate - de + 1);
}

// The worker of the figures: dismissed 31/01/2024 without just cause, notice
// indemnified.
TnRegistro40GRRF Registro40Figuras() {
  // The numbers keep their punctuation and spaces here and the builder has to strip them: "
  // 123.45678.90-1 " must come out as 12345678901. Members not set, such as valMesAnt and
  // valorDissidio, keep their defaults.
  TnRegistro40GRRF r;
  r.tipoInscr = 2;
  r.inscricao = "12.345.678/0001-95";
  r.pis = " 123.45678.90-1 ";
  r.dataAdm = Data("01/06/2021");
  r.categoria = "1";
  r.nome = "Daniel Rocha";
  r.numeroCTPS = "12345";
  r.serieCTPS = "12";
  r.sexo = 1;
  r.grauInstr = 8;
  r.dataNasc = Data("05/10/1988");
  r.cargaHorMensal = Dec("13200");  // 220 hours in minutes: 44 a week
  r.cbo = "252105";
  r.dataOpcaoFGTS = Data("01/06/2021");
  r.aviso = {.tipoAfastSefip = "I1", .avisoPrevio = 2, .codigoSaque = 1, .codigoCausa = 2,
             .dataResc = Data("31/01/2024"), .dataAdm = Data("01/06/2021")};
  r.valMes = Dec("4875.00");
  r.valInden = Dec("6225.00");
  r.saldoResc = Dec("14000.00");  // REMMULTA 14.888,00 - VALORMES 390,00 - VALORINDEN 498,00
  r.remMulta = Dec("14888.00");
  r.cpf = "662.607.015-00";
  r.fpasTermo = 515;
  return r;
}

// The size check is an ASSERT because back() needs a non-empty string, but it leaves only this
// helper: the calling test goes on. The size is in bytes, so a record with an accented letter in
// UTF-8 would fail here even with 360 characters.
void EsperarRegistro(const std::string& r) {
  ASSERT_EQ(r.size(), 360u);
  EXPECT_EQ(r.back(), '*');
  EXPECT_EQ(r.find('\n'), std::string::npos);
}

TEST(LeiauteGRRF, Registro40DasFiguras) {
  const std::string r = MontarRegistro40GRRF(Registro40Figuras());
  EsperarRegistro(r);
  // The ranges run without a gap from 1 to 359, and EsperarRegistro covers the '*' at 360, so a
  // shift anywhere shows up. Some values change form: registration type 2 is written as 1, CBO
  // 252105 as its first four digits zero-filled to six, and 4875.00 as 487500 cents in fifteen
  // digits.
  const std::vector<std::tuple<std::size_t, std::size_t, std::string>> campos = {
      {1, 2, "40"},
      {3, 3, "1"},
      {4, 17, "12345678000195"},
      {18, 32, std::string(15, '0')},  // no other company
      {33, 43, "12345678901"},
      {44, 51, "01062021"},
      {52, 53, "01"},
      {54, 123, "DANIEL ROCHA" + std::string(58, ' ')},
      {124, 130, "0012345"},
      {131, 135, "00012"},
      {136, 136, "1"},
      {137, 138, "08"},
      {139, 146, "05101988"},
      {147, 148, "44"},
      {149, 154, "002521"},
      {155, 162, "01062021"},
      {163, 164, "I1"},
      {165, 172, "31012024"},
      {173, 175, "01 "},
      {176, 176, "2"},
      {177, 184, std::string(8, ' ')},
      {185, 185, "N"},
      {186, 193, std::string(8, '0')},
      {194, 208, std::string(15, '0')},
      {209, 223, std::string(15, '0')},
      {224, 238, "000000000487500"},
      {239, 253, "000000000622500"},
      {254, 254, "N"},
      {255, 259, "00000"},
      {260, 274, std::string(15, '0')},
      {275, 285, "66260701500"},
      {286, 305, std::string(20, '0')},
      {306, 320, "000000001400000"},
      {321, 359, std::string(39, ' ')},
  };
  for (const auto& [de, ate, esperado] : campos) EXPECT_EQ(Campo(r, de, ate), esperado) << de << "-" << ate;
}

TEST(LeiauteGRRF, Registros00E10E90) {
  TnRegistro00GRRF h;
  h.tipoInscr = 2;
  h.inscricao = "98.765.432/0001-98";
  h.nome = "Contabilidade Demonstração";
  h.contato = "Joana D'Ávila";
  h.local = {.endereco = EnderecoGRRF("Rua", "Augusta", "1200", "Sala 5"),
             .bairro = "Consolação",
             .cep = "01304-001",
             .cidade = "São Paulo",
             .uf = "SP",
             .ddd = " 11",
             .fone = "3123-4567"};
  h.email = "contato@contabilidade.demo";
  h.dataRecol = Data("09/02/2024");
  const std::string r00 = MontarRegistro00GRRF(h);
  EsperarRegistro(r00);
  // Names and address come out in capitals without accents, and the contact's apostrophe leaves a
  // space (JOANA D AVILA). The e-mail keeps its lower case, and the area code " 11" loses its
  // space and is zero-filled to 0011.
  for (const auto& [de, ate, esperado] : std::vector<std::tuple<std::size_t, std::size_t, std::string>>{
           {1, 2, "00"},
           {3, 53, std::string(51, ' ')},
           {54, 54, "2"},
           {55, 55, "1"},
           {56, 69, "98765432000198"},
           {70, 99, "CONTABILIDADE DEMONSTRACAO    "},
           {100, 119, "JOANA D AVILA       "},
           {120, 169, "RUA AUGUSTA 1200 SALA 5" + std::string(27, ' ')},
           {170, 189, "CONSOLACAO          "},
           {190, 197, "01304001"},
           {198, 217, "SAO PAULO           "},
           {218, 219, "SP"},
           {220, 223, "0011"},
           {224, 231, "31234567"},
           {232, 291, "contato@contabilidade.demo" + std::string(34, ' ')},
           {292, 299, "09022024"},
           {300, 359, std::string(60, ' ')}})
    EXPECT_EQ(Campo(r00, de, ate), esperado) << "00 " << de << "-" << ate;

  // A CPF has only eleven digits, so positions 4 to 17 start with three zeros. Porte 8 gives
  // indicator 2 at position 213, and the activity 6201-5/01 keeps just its digits.
  TnRegistro10GRRF e;
  e.tipoInscr = 1;  // CPF: 3 in the layout
  e.inscricao = "662.607.015-00";
  e.nome = "Empresa Demonstração";
  e.local = {.endereco = EnderecoGRRF("Avenida", "Paulista", "0", "Conjunto 101"),
             .bairro = "Bela Vista",
             .cep = "01310200",
             .cidade = "São Paulo",
             .uf = "SP",
             .ddd = "11",
             .fone = "32150000"};
  e.atividade = "6201-5/01";
  e.porte = 8;
  e.fpas = 515;
  const std::string r10 = MontarRegistro10GRRF(e);
  EsperarRegistro(r10);
  for (const auto& [de, ate, esperado] : std::vector<std::tuple<std::size_t, std::size_t, std::string>>{
           {1, 2, "10"},
           {3, 3, "3"},
           {4, 17, "00066260701500"},
           {18, 53, std::string(36, '0')},
           {54, 93, "EMPRESA DEMONSTRACAO" + std::string(20, ' ')},
           {94, 143, "AVENIDA PAULISTA CONJUNTO 101" + std::string(21, ' ')},  // number 0 left out
           {144, 163, "BELA VISTA          "},
           {164, 171, "01310200"},
           {172, 191, "SAO PAULO           "},
           {192, 193, "SP"},
           {194, 197, "0011"},
           {198, 205, "32150000"},
           {206, 212, "6201501"},
           {213, 213, "2"},
           {214, 216, "515"},
           {217, 359, std::string(143, ' ')}})
    EXPECT_EQ(Campo(r10, de, ate), esperado) << "10 " << de << "-" << ate;

  // The trailer takes no data: 2 characters of type, 51 nines, 306 blanks and the closing '*' make
  // 360.
  const std::string r90 = MontarRegistro90GRRF();
  EsperarRegistro(r90);
  EXPECT_EQ(Campo(r90, 1, 2), "90");
  EXPECT_EQ(Campo(r90, 3, 53), std::string(51, '9'));
  EXPECT_EQ(Campo(r90, 54, 359), std::string(306, ' '));
}

// The e-mail is written as typed: a letter of two bytes in UTF-8 is one in
// the file, and the record keeps its 360 characters there.
TEST(LeiauteGRRF, EmailComAcentoMantemORegistro) {
  TnRegistro00GRRF h;
  h.nome = "Contabilidade";
  h.email = "joão@contabilidade.demo";
  // EsperarRegistro does not fit here: the ã takes two bytes, so the text is 361 bytes long while
  // it counts 360 characters. Padding the e-mail by bytes would leave the Latin-1 record one
  // character short.
  const std::string r = MontarRegistro00GRRF(h);
  EXPECT_EQ(ContarCaracteresUTF8(r), 360u);
  const std::string latin1 = Utf8ParaLatin1(r);
  ASSERT_EQ(latin1.size(), 360u);
  EXPECT_EQ(latin1.back(), '*');
  // Position 232 is index 231, and the address has 23 characters in Latin-1. The escape \xE3 ends
  // before the o, which is no hexadecimal digit; a letter from a to f there would be read as part
  // of it.
  EXPECT_EQ(latin1.substr(231, 23), "jo\xE3o@contabilidade.demo");
}

TEST(LeiauteGRRF, CodigosEValores) {
  for (const auto& [armazenado, leiaute] : std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {3, 2}, {4, 3}, {5, 4}})
    EXPECT_EQ(TipoInscricaoGRRF(armazenado), leiaute) << armazenado;
  for (const auto& [porte, indicador] : std::vector<std::pair<int, std::string>>{
           {1, "1"}, {7, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {2, "2"}, {8, "2"}, {3, "3"}, {4, "4"}, {5, "5"},
           {6, "6"}, {0, "0"}})
    EXPECT_EQ(IndicadorSimplesGRRF(porte), indicador) << porte;
  // Cents with ties to even.
  EXPECT_EQ(CentavosGRRF(Dec("0.125")), "000000000000012");
  // 12.5 cents goes down to 12 and 13.5 up to 14, the even neighbour each time. Rounding halves up
  // would give 13 for the first, so the pair tells the two rules apart.
  EXPECT_EQ(CentavosGRRF(Dec("0.135")), "000000000000014");
  EXPECT_EQ(CentavosGRRF(Dec("6843.20")), "000000000684320");
}

// A work card of more than seven digits is cut to its first seven
// characters; a shorter one zero-filled; "V3" zeros fields 26 to 28 and
// takes REMMULTA as balance; a collective-agreement value zeros the balance.
TEST(LeiauteGRRF, CarteiraV3EDissidio) {
  TnRegistro40GRRF r = Registro40Figuras();
  // The blanks are trimmed before the cut; cutting first would give a space and 123456.
  r.numeroCTPS = " 123456789 ";
  EXPECT_EQ(Campo(MontarRegistro40GRRF(r), 124, 130), "1234567");
  r.numeroCTPS = "9999999";
  EXPECT_EQ(Campo(MontarRegistro40GRRF(r), 124, 130), "9999999");

  r = Registro40Figuras();
  // A non-zero valMesAnt matters here: with its default, the first of the three fifteen-digit
  // fields at 209 to 253 would be zero even if V3 cleared nothing there.
  r.valMesAnt = Dec("100.00");
  r.aviso.tipoAfastSefip = "V3";
  const std::string v3 = MontarRegistro40GRRF(r);
  EXPECT_EQ(Campo(v3, 209, 253), std::string(45, '0'));
  EXPECT_EQ(Campo(v3, 306, 320), "000000001488800");

  r = Registro40Figuras();
  r.valorDissidio = Dec("250.10");
  const std::string dissidio = MontarRegistro40GRRF(r);
  EXPECT_EQ(Campo(dissidio, 194, 208), "000000000025010");
  EXPECT_EQ(Campo(dissidio, 306, 320), std::string(15, '0'));
}

TEST(LeiauteGRRF, IndicadorEInicioDoAviso) {
  struct Caso {
    const char* nome;
    TnDadosAvisoGRRF d;
    const char* indicador;
    const char* inicio;
  };
  const TnData resc = Data("31/01/2024");
  // The first two cases differ only in diasAvInden: 3 indemnified days turn indicator 3 into 2.
  // For the start date, 31/01/2024 less 29 days is 02/01/2024: a notice of that very day stands,
  // one of 01/12/2023 is moved up to it, and an admission on 10/01/2024 moves it up again to that
  // day. An indemnified or partly worked notice leaves eight blanks.
  const std::vector<Caso> casos = {
      {"I5 indenizado saque 7", {.tipoAfastSefip = "I5", .avisoPrevio = 2, .codigoSaque = 7, .dataResc = resc}, "3",
       "        "},
      {"I5 com dias indenizados: regra geral",
       {.tipoAfastSefip = "I5", .avisoPrevio = 2, .codigoSaque = 7, .diasAvInden = 3, .dataResc = resc}, "2",
       "        "},
      {"I1 trabalhado com novo emprego", {.tipoAfastSefip = "I1", .avisoPrevio = 1, .novoEmpregoAvPrevio = 1,
                                          .dataAvPrevio = Data("02/01/2024"), .dataResc = resc, .dataAdm = Data("01/06/2021")},
       "3", "02012024"},
      {"causa 12 trabalhado", {.tipoAfastSefip = "I1", .avisoPrevio = 1, .codigoCausa = 12,
                               .dataAvPrevio = Data("15/01/2024"), .dataResc = resc}, "1", "15012024"},
      {"trabalhado parcial", {.tipoAfastSefip = "I1", .avisoPrevio = 4, .dataResc = resc}, "2", "        "},
      // More than 29 days before the termination: the termination less 29 days.
      {"aviso antigo", {.tipoAfastSefip = "I1", .avisoPrevio = 1, .dataAvPrevio = Data("01/12/2023"),
                        .dataResc = resc, .dataAdm = Data("01/06/2021")}, "1", "02012024"},
      // ... never before the admission.
      {"admissão recente", {.tipoAfastSefip = "I1", .avisoPrevio = 3, .dataAvPrevio = Data("01/12/2023"),
                            .dataResc = resc, .dataAdm = Data("10/01/2024")}, "3", "10012024"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(IndicadorAvisoGRRF(c.d), c.indicador) << c.nome;
    EXPECT_EQ(InicioAvisoGRRF(c.d), c.inicio) << c.nome;
  }
}

TEST(LeiauteGRRF, LimpezaDeTextos) {
  // Mode 1 drops the apostrophe, the comma and the digit and closes up the spaces, so D'Ávila
  // becomes one word and 2º vanishes. Mode 2 in the next line keeps digits, full stops and commas.
  EXPECT_EQ(ExcluiSimb("D'Ávila, Zé  2º", 1, false, 0), "DAVILA ZE");
  EXPECT_EQ(ExcluiSimb("Av. São João, nº 10 (fundos)", 2, false, 0), "AV. SAO JOAO, N 10 FUNDOS");
  // With true the result has exactly the given length: nine letters get three blanks to reach 12,
  // and a longer text is cut at 5. The accents are gone before the count, as Conceição has eleven
  // bytes in UTF-8.
  EXPECT_EQ(ExcluiSimb("Conceição", 2, true, 12), "CONCEICAO   ");
  EXPECT_EQ(ExcluiSimb("Muito comprido", 2, true, 5), "MUITO");
}

// ---------------------------------------------------------------- the run

class GerarGRRFTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the setup
    // would carry on for a test already skipped.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The process id keeps parallel test processes apart, and the counter, shared by the whole
    // class, the tests of one process. The folder is only named here, not created; the removal
    // clears what an earlier process with the same id may have left.
    pasta_ = std::filesystem::temp_directory_path() /
             ("tavirel-test.grrf-" + std::to_string(::getpid()) + "-" + std::to_string(++contador_));
    std::filesystem::remove_all(pasta_);
  }
  void TearDown() override {
    std::filesystem::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }

  // Daniel dismissed on 31/01/2024 with the figures, and, when asked, Ana
  // (contract 1) on 29/02/2024: both before FGTS Digital, of establishment 1.
  void RescisoesAntesDoFGTSDigital(bool comAna) {
    // The demo already has a termination for Daniel, so it goes before contract 51 gets the one of
    // the figures. The fines are 40% of their base: 14888.00 gives 5955.20 and 3000.00 gives
    // 1200.00.
    corvane::teste::ApagarRescisoesDaniel(Conexao());
    Rescisao(51, "31/01/2024", "09/02/2024", "14888.00", "5955.20");
    if (comAna) Rescisao(1, "29/02/2024", "08/03/2024", "3000.00", "1200.00");
  }
  void Rescisao(int contrato, const char* resc, const char* pgto, const char* remMulta, const char* valorMulta) {
    // Both rows share the amounts that are not parameters. 4500.00 + 375.00 and 5850.00 + 375.00
    // are the 4875.00 and 6225.00 of the record, and 390.00 and 498.00 are 8% of them. Nothing
    // here derives the fine, so the caller must pass one that agrees with remMulta.
    InserirLinhaMinima(Conexao(), "RESCISAO", {{"CODIGOEMPRESA", 1},
                        {"CODIGOFUNCCONTR", contrato},
                        {"COMPLEMENTAR", 1},
                        {"TIPORESCISAO", 1},
                        {"CODIGOCAUSA", 2},
                        {"DATARESC", Data(resc)},
                        {"DATAPGTORESC", Data(pgto)},
                        {"TIPOAFASTSEFIP", "I1"},
                        {"CODIGOSAQUE", 1},
                        {"AVISOPREVIO", 2},
                        {"REPOSICAOVAGA", "0"},
                        {"REMMES", Dec("4500.00")},
                        {"REMMES13", Dec("375.00")},
                        {"REMINDEN", Dec("5850.00")},
                        {"REMINDEN13", Dec("375.00")},
                        {"VALORMES", Dec("390.00")},
                        {"VALORINDEN", Dec("498.00")},
                        {"REMMULTA", Dec(remMulta)},
                        {"VALORMULTA", Dec(valorMulta)}});
  }

  struct TnResultado {
    std::string erro, mensagens;
  };
  TnResultado Gerar(const char* de, const char* ate, std::vector<std::pair<const char*, std::string>> extras = {}) {
    auto& p = Abrir<TnruvDPGerarGRRF>(kClasseGerarGRRF);
    std::vector<std::pair<const char*, std::string>> valores = {{kParamDataRecolGRRF, "09/03/2024"},
                                                                {kParamDataInicialGRRF, de},
                                                                {kParamDataFinalGRRF, ate},
                                                                {kParamEmpresasGRRF, "1"},
                                                                {kParamRespArqGRRF, "1"},
                                                                {kParamPessoaContatoGRRF, "1"},
                                                                {kParamPastaArqGRRF, pasta_.string()}};
    // Extras follow the defaults, so a repeated name wins by being set last:
    // SemResponsavelNadaEGravado puts 77 over the 1 given above for kParamRespArqGRRF.
    for (auto& e : extras) valores.push_back(e);
    for (const auto& [alias, texto] : valores) p.SetControlValues(alias, texto);
    TnResultado r;
    // A refusal comes back as text in erro, so callers check that first. The messages are copied
    // before the module is destroyed, because p refers to that instance; destroying it makes the
    // next Gerar of the same test start without this run's parameters and messages.
    r.erro = Erro([&] { p.Processar(); });
    r.mensagens = p.Mensagens().EmTexto();
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseGerarGRRF);
    return r;
  }
  std::filesystem::path Arquivo() const { return pasta_ / kNomeArquivoGRRF; }
  std::string LerArquivo() const {
    // Binary mode keeps the CRLF pairs as they are on every platform. A missing file yields an
    // empty text, which the caller's size check turns into a failure.
    std::ifstream in(Arquivo(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path pasta_;
  static inline int contador_ = 0;
};

// The file of two terminations of one establishment: 00, one 10, two 40,
// 90; each record 360 characters with CRLF but the trailer; the debts of
// the establishment in one FGTS debt.
TEST_P(GerarGRRFTeste, ArquivoDeUmEstabelecimento) {
  RescisoesAntesDoFGTSDigital(true);
  const TnResultado r = Gerar("01/01/2024", "29/02/2024");
  ASSERT_EQ(r.erro, "") << r.mensagens;
  EXPECT_NE(r.mensagens.find(kMsgOperacaoConcluidaGRRF), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find(kNomeArquivoGRRF), std::string::npos) << r.mensagens;
  const std::string texto = LerArquivo();
  // 1808 bytes: five records and four line ends. It is an ASSERT because the loop below steps by
  // 362 and would cut shifted records, or run past the end, on another size.
  ASSERT_EQ(texto.size(), 5u * 360u + 4u * 2u);
  std::vector<std::string> registros;
  for (std::size_t i = 0; i < 5; ++i) {
    registros.push_back(texto.substr(i * 362, 360));
    if (i < 4) {
      EXPECT_EQ(texto.substr(i * 362 + 360, 2), "\r\n") << i;
    }
  }
  for (const std::string& reg : registros) EsperarRegistro(reg);
  EXPECT_EQ(Campo(registros[0], 1, 2), "00");
  EXPECT_EQ(Campo(registros[0], 70, 99), "CONTABILIDADE DEMONSTRACAO    ");
  EXPECT_EQ(Campo(registros[0], 292, 299), "09032024");
  EXPECT_EQ(Campo(registros[1], 1, 2), "10");
  EXPECT_EQ(Campo(registros[1], 4, 17), "12345678000195");
  EXPECT_EQ(Campo(registros[1], 54, 93), "EMPRESA DEMONSTRACAO" + std::string(20, ' '));
  // Ordered by PIS, admission and category within the establishment.
  std::vector<std::string> contratos;
  for (int i : {2, 3}) {
    EXPECT_EQ(Campo(registros[i], 1, 2), "40");
    contratos.push_back(Campo(registros[i], 54, 65));
  }
  EXPECT_EQ(registros[4].substr(0, 2), "90");
  // The order of the two workers depends on their PIS, so Daniel's record is recognised by his
  // termination date and not by its place.
  const std::string& daniel = Campo(registros[2], 165, 172) == "31012024" ? registros[2] : registros[3];
  EXPECT_EQ(Campo(daniel, 165, 172), "31012024");
  EXPECT_EQ(Campo(daniel, 173, 175), "01 ");
  EXPECT_EQ(Campo(daniel, 176, 176), "2");
  EXPECT_EQ(Campo(daniel, 177, 184), std::string(8, ' '));
  EXPECT_EQ(Campo(daniel, 209, 223), std::string(15, '0'));
  EXPECT_EQ(Campo(daniel, 224, 238), "000000000487500");
  EXPECT_EQ(Campo(daniel, 239, 253), "000000000622500");
  EXPECT_EQ(Campo(daniel, 306, 320), "000000001400000");
  // Each debt is VALORMES + VALORINDEN + VALORMULTA: 390.00 + 498.00 + 1200.00 = 2088.00 for Ana
  // and 390.00 + 498.00 + 5955.20 = 6843.20 for Daniel.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, VALORDEVIDO FROM DEBITOFGTSFUNC WHERE "
                   "CHAVEORIGEM = 'RUV-GRRF' ORDER BY 1"),
            "1,29/02/2024,3,1,2088.00;51,31/01/2024,3,1,6843.20;");
  // One row for each of the two termination dates, in date order, so Daniel comes first here. The
  // due date equals the collection date that Gerar passes, 09/03/2024.
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO FROM DEBITOFGTS "
                   "WHERE CHAVEORIGEM = 'RUV-GRRF' ORDER BY DATALCTOCTR"),
            "1,9000,71,09/03/2024,6843.20;1,9000,71,09/03/2024,2088.00;");
  // A second run replaces the debts instead of doubling them.
  ASSERT_EQ(Gerar("01/01/2024", "29/02/2024").erro, "");
  // 6843.20 + 2088.00 = 8931.20; rows left over from the first run would raise the count to four.
  EXPECT_EQ(Linhas("SELECT COUNT(*), SUM(VALORDEBITO) FROM DEBITOFGTS WHERE CHAVEORIGEM = 'RUV-GRRF'"), "2,8931.20;");
}

// The demo's termination of Daniel (28/02/2025) falls under FGTS Digital:
// no file. Without a processed S-2299 it is listed and, unless validated
// outside, generates no debt; with it the debt is generated and checked
// against the eSocial returns.
TEST_P(GerarGRRFTeste, RescisoesDoFGTSDigital) {
  const std::string titulo2299 = kMsgSemS2299GRRF;
  const std::string tituloDiferenca = kMsgDiferencaFGTSDigitalGRRF;
  const std::string debitos =
      "SELECT CODIGOFUNCCONTR, DATALCTOCTR FROM DEBITOFGTSFUNC WHERE CHAVEORIGEM = 'RUV-GRRF'";

  // The order of the runs matters: this one must find no debts yet, and the transactions inserted
  // further down stay in place for the runs after them.
  TnResultado r = Gerar("01/02/2025", "28/02/2025");
  ASSERT_EQ(r.erro, "") << r.mensagens;
  EXPECT_FALSE(std::filesystem::exists(Arquivo()));
  EXPECT_NE(r.mensagens.find(titulo2299), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find("Funcionário: 51"), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find(kMsgOperacaoConcluidaGRRF), std::string::npos) << r.mensagens;
  EXPECT_EQ(Linhas(debitos), "");

  r = Gerar("01/02/2025", "28/02/2025", {{kParamValidacaoExternaGRRF, "1"}});
  ASSERT_EQ(r.erro, "") << r.mensagens;
  EXPECT_FALSE(std::filesystem::exists(Arquivo()));
  EXPECT_NE(r.mensagens.find(titulo2299), std::string::npos) << r.mensagens;
  EXPECT_EQ(Linhas(debitos), "51,28/02/2025;");
  // No S-5003 return computed the FGTS: a difference.
  EXPECT_NE(r.mensagens.find(tituloDiferenca), std::string::npos) << r.mensagens;

  // (the transaction table is the event library's: written as its rows are)
  const auto s2299 = [&](std::int64_t codigo, int status, int contrato) {
    // An event takes two rows joined by the transaction code: the first carries the status, the
    // second ties it to a contract. Below, status 0 stands for a scheduled event and 8 for a
    // processed one.
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES (1, :T, 1, :D, :H, 0, 'S-2299', 1, "
        ":S, 2, 1)",
        {{"T", TnValor(codigo)}, {"S", status}, {"D", Data("05/03/2025")}, {"H", TnDataHora(Data("05/03/2025"))}});
    Conexao().Executar("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                       "COMPLEMENTAR) VALUES (1, :T, :C, 1)",
                       {{"T", TnValor(codigo)}, {"C", contrato}});
  };
  // Daniel's S-2299 only scheduled and another contract's processed: he is
  // still listed.
  s2299(9000, 0, 51);
  // This row would satisfy a lookup that asked for status 8 without comparing the contract.
  s2299(8999, 8, 1);
  r = Gerar("01/02/2025", "28/02/2025");
  ASSERT_EQ(r.erro, "") << r.mensagens;
  EXPECT_NE(r.mensagens.find("Funcionário: 51"), std::string::npos) << r.mensagens;

  // A processed S-2299: nothing to regularise, the debt generated.
  s2299(9001, 8, 51);
  // The scheduled transaction 9000 is still in the table, so one processed S-2299 is enough even
  // beside one that is not.
  r = Gerar("01/02/2025", "28/02/2025");
  ASSERT_EQ(r.erro, "") << r.mensagens;
  EXPECT_EQ(r.mensagens.find(titulo2299), std::string::npos) << r.mensagens;
  EXPECT_EQ(Linhas(debitos), "51,28/02/2025;");
  EXPECT_FALSE(std::filesystem::exists(Arquivo()));
}

// Without the responsible accountant the run is refused before anything is
// written.
TEST_P(GerarGRRFTeste, SemResponsavelNadaEGravado) {
  RescisoesAntesDoFGTSDigital(false);
  // Contract 51 has a termination in this period, so the missing file and debts come from the
  // refusal and not from an empty selection.
  const TnResultado r = Gerar("01/01/2024", "31/01/2024", {{kParamRespArqGRRF, "77"}});
  EXPECT_EQ(r.erro, kMsgResponsavelInexistenteGRRF);
  EXPECT_FALSE(std::filesystem::exists(Arquivo()));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC WHERE CHAVEORIGEM = 'RUV-GRRF'"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(GerarGRRFTeste);

}  // namespace
}  // namespace nruvDPGerarGRRF_U_test
}  // namespace corvane
