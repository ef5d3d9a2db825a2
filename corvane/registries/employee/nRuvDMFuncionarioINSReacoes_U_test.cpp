#include <string>
#include <vector>

#include "nFuncionarioINSTeste_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSReacoes_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

// A CPF whose check digits hold, and its digits.
constexpr const char* kCPF = "529.982.247-25";

class RuvDMFuncionarioINSReacoesTeste : public TnFuncionarioINSTeste {
 protected:
  // Types the values into the row being inserted, as a person does, without
  // posting it: what each field does at once is what is looked at.
  static void Teclar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string Valor(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoString();
  }
  // A union whose latest convention has these experience days.
  void SemearSindicato(int codigo, int dias, int prorrogacao) {
    Semear("SINDICATO", {{"CODIGOSIND", codigo}, {"NOMESIND", std::string("Sindicato ") + std::to_string(codigo)},
                         {"DATAINICIAL", Data("01/01/2020")}, {"SIGLASIND", std::string("S") + std::to_string(codigo)},
                         {"INSCRFEDERAL", std::string("11.222.333/0001-81")}});
    Semear("SINDCONVENCAO", {{"CODIGOSIND", codigo}, {"DATAINICIAL", Data("01/01/2024")},
                             {"DIACONTREXP", dias}, {"DIAPRORROGCONTREXP", prorrogacao}});
  }
  void ConfigurarFilial(const char* percentual, const char* particPat) {
    ExecutarSQLDireto("UPDATE CFGESTABRUV SET PERCADIANTAMENTO = :P, PARTICPAT = :T WHERE CODIGOEMPRESA = 1 "
                      "AND CODIGOESTAB = 1",
                      {{"P", Dec(percentual)}, {"T", std::string(particPat)}});
  }
};

// An intermittent worker is convoked four days before the convocation starts.
TEST_P(RuvDMFuncionarioINSReacoesTeste, ConvocacaoPreencheADataQuatroDiasAntes) {
  Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOCONVOCACAO", 7},
                                    {"DATAINICIAL", Data("20/03/2025")}, {"DATAFINAL", Data("31/03/2025")}});
  auto& dm = NovoCadastro();
  Teclar(dm, {{"CATEGESOCIAL", "111"}, {"CODIGOCONVOCACAO", "7"}});
  EXPECT_EQ(Valor(dm, "DATACONVOCACAO"), "16/03/2025");
  EXPECT_FALSE(Valor(dm, "HORACONVOCACAO").empty());
  dm.Cancelar();
}

// The experience term typed as days or as its end dates, the one the inverse
// of the other; the ends follow the admission.
TEST_P(RuvDMFuncionarioINSReacoesTeste, FimDaExperienciaEDiasSeAcompanham) {
  SemearSindicato(9, 0, 0);
  auto& dm = NovoCadastro();
  Teclar(dm, {{"CODIGOSIND", "9"}, {"DATAADM", "01/02/2025"}, {"DATACONTREXP1", "02/03/2025"}});
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "30");
  EXPECT_EQ(Valor(dm, "DATACONTREXP1"), "02/03/2025");
  Teclar(dm, {{"DATACONTREXP2", "01/04/2025"}});
  EXPECT_EQ(Valor(dm, "DIAPRORROGCONTREXP"), "30");
  Teclar(dm, {{"DATAADM", "03/02/2025"}});
  EXPECT_EQ(Valor(dm, "DATACONTREXP1"), "04/03/2025");
  EXPECT_EQ(Valor(dm, "DATACONTREXP2"), "03/04/2025");
  // An end before its start is refused and the days stay.
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"DATACONTREXP1", "01/02/2025"}}); }),
            std::string("DATACONTREXP1: ") + kMsgFimExperienciaAntesAdmissao);
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "30");
  // Days taken away take their end date with them; the extension alone
  // then runs from the admission.
  Teclar(dm, {{"DIACONTREXP", "0"}});
  EXPECT_EQ(Valor(dm, "DATACONTREXP1"), "");
  EXPECT_EQ(Valor(dm, "DATACONTREXP2"), "04/03/2025");
  Teclar(dm, {{"DIAPRORROGCONTREXP", "0"}});
  EXPECT_EQ(Valor(dm, "DATACONTREXP2"), "");
  dm.Cancelar();
}

// The union's convention proposes the term; other days are asked, a union
// without days never asks.
TEST_P(RuvDMFuncionarioINSReacoesTeste, DiasDaConvencaoDoSindicato) {
  SemearSindicato(9, 0, 0);
  struct Caso {
    const char* sindicato;
    const char* dias;
    std::vector<std::string> respostas;
    const char* erro;
    const char* diasFicam;
  };
  const Caso casos[] = {
      {"9", "30", {}, "", "30"},                             // convention without days: no question
      {"1", "45", {}, "", "45"},                             // the convention's own days
      {"1", "30", {"Sim"}, "", "30"},                        // other days, kept
      {"1", "30", {"Não"}, "cancelado", "45"},  // declined: the convention's back
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sindicato) + " " + c.dias);
    auto& dm = NovoCadastro();
    Teclar(dm, {{"DATAADM", "01/02/2025"}, {"CODIGOSIND", c.sindicato}});
    EXPECT_EQ(Valor(dm, "DIACONTREXP"), std::string(c.sindicato) == "1" ? "45" : "0");
    EXPECT_EQ(Valor(dm, "DIAPRORROGCONTREXP"), std::string(c.sindicato) == "1" ? "45" : "0");
    auto& roteiro = Responder(c.respostas);
    // Without a form the cancel is told; behind one it is silent.
    const std::string cancelado = dm.SemForm() ? kMsgCanceladoPeloUsuarioINS : TnTesteModulo::kCancelado;
    EXPECT_EQ(Erro([&] { Teclar(dm, {{"DIACONTREXP", c.dias}}); }), std::string(c.erro).empty() ? "" : cancelado);
    EXPECT_EQ(Valor(dm, "DIACONTREXP"), c.diasFicam);
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaDiasExperienciaConvencao);
    }
    dm.Cancelar();
  }
}

// A row that took over a preliminary admission keeps its days when the
// union changes, until another CPF is typed.
TEST_P(RuvDMFuncionarioINSReacoesTeste, SindicatoNaoMudaOsDiasDoCadastroPreliminar) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"CPFFUNC", kCPF}, {"DIACONTREXP", "60"}});
  dm.SetCPFContratoPreliminar(dm.nClientDataSet().FieldByName("CPFFUNC").ComoString());
  Teclar(dm, {{"CODIGOSIND", "1"}});
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "60");
  Teclar(dm, {{"CPFFUNC", "111.444.777-35"}});
  EXPECT_EQ(dm.CPFContratoPreliminar(), "");
  Teclar(dm, {{"CODIGOSIND", "0"}, {"CODIGOSIND", "1"}});
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "45");
  dm.Cancelar();
}

// The digital work card is numbered after the CPF; a paper card is cleared
// when the person unchecks it, and a CPF of zeros touches nothing.
TEST_P(RuvDMFuncionarioINSReacoesTeste, CarteiraDigitalPeloCPF) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"SIGLAESTADO", "SP"}, {"UTILIZACARTEIRADIGITAL", "0"}, {"CPFFUNC", kCPF},
              {"UTILIZACARTEIRADIGITAL", "1"}});
  EXPECT_EQ(Valor(dm, "NUMEROCTPS"), "5299822");
  EXPECT_EQ(Valor(dm, "SERIECTPS"), "4725");
  EXPECT_EQ(Valor(dm, "SIGLAESTADOCTPS"), "SP");
  Teclar(dm, {{"UTILIZACARTEIRADIGITAL", "0"}});
  EXPECT_EQ(Valor(dm, "NUMEROCTPS"), "");
  EXPECT_EQ(Valor(dm, "SERIECTPS"), "");
  EXPECT_EQ(Valor(dm, "SIGLAESTADOCTPS"), "");
  // Checked again, only the empty ones are filled.
  Teclar(dm, {{"NUMEROCTPS", "1234567"}, {"UTILIZACARTEIRADIGITAL", "1"}});
  EXPECT_EQ(Valor(dm, "NUMEROCTPS"), "1234567");
  EXPECT_EQ(Valor(dm, "SERIECTPS"), "4725");
  dm.Cancelar();

  auto& zeros = NovoCadastro();
  Teclar(zeros, {{"UTILIZACARTEIRADIGITAL", "0"}, {"NUMEROCTPS", "7654321"}, {"SERIECTPS", "00321"}});
  Erro([&] { Teclar(zeros, {{"CPFFUNC", "000.000.000-00"}}); });  // the CPF itself is refused on leaving
  Teclar(zeros, {{"UTILIZACARTEIRADIGITAL", "1"}, {"UTILIZACARTEIRADIGITAL", "0"}});
  EXPECT_EQ(Valor(zeros, "NUMEROCTPS"), "7654321");
  EXPECT_EQ(Valor(zeros, "SERIECTPS"), "00321");
  zeros.Cancelar();
}

// A paper card's series is five letters or digits, zeros in front.
TEST_P(RuvDMFuncionarioINSReacoesTeste, SerieDaCarteiraDePapel) {
  struct Caso {
    const char* digital;
    const char* serie;
    const char* fica;
  };
  const Caso casos[] = {{"0", "12", "00012"}, {"0", "A-1/2", "00A12"}, {"0", "AB123", "AB123"}, {"1", "12", "12"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    auto& dm = NovoCadastro();
    Teclar(dm, {{"UTILIZACARTEIRADIGITAL", c.digital}, {"SERIECTPS", c.serie}});
    EXPECT_EQ(Valor(dm, "SERIECTPS"), c.fica);
    dm.Cancelar();
  }
}

// The PAT participation is the establishment's.
TEST_P(RuvDMFuncionarioINSReacoesTeste, ParticipacaoPATDaFilial) {
  for (const char* pat : {"1", "0"}) {
    SCOPED_TRACE(pat);
    ConfigurarFilial("40", pat);
    auto& dm = NovoCadastro();
    Teclar(dm, {{"CODIGOESTAB", "1"}});
    EXPECT_EQ(Valor(dm, "PARTICPAT"), pat);
    EXPECT_EQ(dm.EstadoCampo("PARTICPAT").enabled, std::string(pat) == "1");
    dm.Cancelar();
  }
}

// The advance against the establishment's percentage: asked, never refused.
TEST_P(RuvDMFuncionarioINSReacoesTeste, AvisosDeAdiantamento) {
  struct Caso {
    const char* percentualFilial;
    const char* campo;
    const char* valor;
    std::vector<std::string> respostas;
    std::string pergunta;
  };
  const Caso casos[] = {
      {"0", "RECEBEADTO", "3", {}, ""},
      {"40", "RECEBEADTO", "3", {"Não"}, kPerguntaDivergenciaAdiantamento},
      {"40", "RECEBEADTO", "1", {}, ""},
      {"0", "RECEBEADTO", "2", {"Sim"}, kPerguntaDivergenciaAdiantamento},
      {"40", "PERCADTO", "40", {}, ""},
      {"40", "PERCADTO", "30", {"Não"},
       "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é de 40%. "
       "Continuar?"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.percentualFilial) + " " + c.campo + " " + c.valor);
    ConfigurarFilial(c.percentualFilial, "0");
    auto& dm = NovoCadastro();
    Teclar(dm, {{"CODIGOESTAB", "1"}});
    // The percentage is typed for a worker who receives the advance.
    if (std::string(c.campo) == "PERCADTO") Teclar(dm, {{"RECEBEADTO", "1"}});
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro([&] { Teclar(dm, {{c.campo, c.valor}}); }), "");
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
    }
    EXPECT_EQ(dm.nClientDataSet().FieldByName(c.campo).ComoDecimal(), Dec(c.valor));
    dm.Cancelar();
  }
}

// A transfer entry comes after the admission.
TEST_P(RuvDMFuncionarioINSReacoesTeste, TransferenciaDepoisDaAdmissao) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"TIPOADMCAGED", "70"}, {"DATAADM", "10/03/2025"}});
  const std::string recusa = std::string("DATATRANSFEMP: ") + kMsgTransferenciaAntesAdmissao;
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"DATATRANSFEMP", "10/03/2025"}}); }), recusa);
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"DATATRANSFEMP", "01/03/2025"}}); }), recusa);
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"DATATRANSFEMP", "11/03/2025"}}); }), "");
  EXPECT_EQ(Valor(dm, "DATATRANSFEMP"), "11/03/2025");
  dm.Cancelar();
}

// The origin employer's CNPJ is shown in its mask and must hold; an empty
// one is left alone.
TEST_P(RuvDMFuncionarioINSReacoesTeste, CNPJDeOrigemFormatadoEConferido) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"CATEGESOCIAL", "401"}, {"CNPJORIGEM", "11222333000181"}});
  EXPECT_EQ(Valor(dm, "CNPJORIGEM"), "11.222.333/0001-81");
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"CNPJORIGEM", "11222333000100"}}); }), kMsgCNPJInvalido);
  EXPECT_EQ(Valor(dm, "CNPJORIGEM"), "11.222.333/0001-00");  // kept, to be corrected
  EXPECT_EQ(Erro([&] { Teclar(dm, {{"CNPJORIGEM", ""}}); }), "");
  dm.Cancelar();
}

// RAIS's first job and re-employment are CAGED's too.
TEST_P(RuvDMFuncionarioINSReacoesTeste, TipoAdmissaoRaisDaOCaged) {
  for (const auto& [rais, caged] : {std::pair{"1", "10"}, std::pair{"2", "20"}}) {
    auto& dm = NovoCadastro();
    Teclar(dm, {{"TIPOADMRAIS", rais}});
    EXPECT_EQ(Valor(dm, "TIPOADMCAGED"), caged) << rais;
    dm.Cancelar();
  }
}

// The eSocial category: the assurance clause of 107 and 108, and a resident
// doctor's INSS inscription, which is the PIS.
TEST_P(RuvDMFuncionarioINSReacoesTeste, CategoriaESocialPreencheClausulaEInscricao) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"PISFUNC", "12012345672"}, {"CATEGESOCIAL", "107"}});
  EXPECT_EQ(Valor(dm, "CLAUSULAASSEGRESC"), "1");
  Teclar(dm, {{"CATEGESOCIAL", "902"}});
  const std::string pis = Valor(dm, "PISFUNC");
  EXPECT_EQ(SomenteDigitos(pis), "12012345672");
  EXPECT_EQ(Valor(dm, "CLAUSULAASSEGRESC"), "0");
  EXPECT_EQ(Valor(dm, "NUMEROINSCRINSS"), pis);
  EXPECT_FALSE(dm.EstadoCampo("NUMEROINSCRINSS").enabled);
  Teclar(dm, {{"CATEGESOCIAL", "108"}});
  EXPECT_EQ(Valor(dm, "CLAUSULAASSEGRESC"), "1");
  EXPECT_EQ(Valor(dm, "NUMEROINSCRINSS"), pis);
  dm.Cancelar();
}

// The FGTS option date follows the admission of a worker who opts, and,
// once it equals the admission, the admission's changes.
TEST_P(RuvDMFuncionarioINSReacoesTeste, OpcaoFGTSAcompanhaAAdmissao) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"OPTANTEFGTS", "1"}, {"DATAADM", "10/03/2025"}});
  EXPECT_EQ(Valor(dm, "DATAOPCAOFGTS"), "10/03/2025");
  Teclar(dm, {{"OPTANTEFGTS", "0"}, {"DATAADM", "12/03/2025"}});
  EXPECT_EQ(Valor(dm, "DATAOPCAOFGTS"), "12/03/2025");
  dm.Cancelar();

  auto& naoOpta = NovoCadastro();
  Teclar(naoOpta, {{"OPTANTEFGTS", "0"}, {"DATAADM", "10/03/2025"}});
  EXPECT_EQ(Valor(naoOpta, "DATAOPCAOFGTS"), "");
  Teclar(naoOpta, {{"OPTANTEFGTS", "1"}});  // opting later starts at the admission
  EXPECT_EQ(Valor(naoOpta, "DATAOPCAOFGTS"), "10/03/2025");
  naoOpta.Cancelar();
}

// The salary of a salary table: the period in force at admission, the
// first one before them all, the last after them all.
TEST_P(RuvDMFuncionarioINSReacoesTeste, SalarioDaTabelaSalarial) {
  Semear("TABELASALARIAL", {{"CODIGOESTRUTSAL", 1}, {"CODIGOTABSAL", std::string("T9")}, {"TIPOCONTA", 2},
                            {"TIPOSALARIO", 1}, {"DESCRTABSAL", std::string("Tabela de teste")}});
  for (const auto& [inicio, valor] : {std::pair{"01/01/2025", "2000.00"}, std::pair{"01/06/2025", "2200.00"}})
    Semear("TABELASALPER", {{"CODIGOESTRUTSAL", 1}, {"CODIGOTABSAL", std::string("T9")}, {"DATAINICIAL", Data(inicio)},
                            {"VALORSAL", Dec(valor)}, {"COMPLSAL", Dec("10.123456")}, {"ANTECSAL", Dec("0.005")},
                            {"CODIGOMOTIVO", 1}});
  struct Caso {
    const char* admissao;
    const char* valor;
  };
  for (const Caso& c : {Caso{"15/03/2025", "2000.00"}, Caso{"01/06/2025", "2200.00"}, Caso{"10/10/2026", "2200.00"},
                        Caso{"01/01/2020", "2000.00"}}) {
    SCOPED_TRACE(c.admissao);
    auto& dm = NovoCadastro();
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(1);
    ds.FieldByName("CODIGOTABSAL").DefinirValor(std::string("T9"));
    ds.FieldByName("DATAADM").DefinirValor(Data(c.admissao));
    dm.Reacoes().CarregarSalarioTabela();
    EXPECT_EQ(Valor(dm, "TIPOSALARIO"), "1");
    EXPECT_EQ(ds.FieldByName("VALORSAL").ComoDecimal(), Dec(c.valor));
    EXPECT_EQ(ds.FieldByName("COMPLSAL").ComoDecimal(), Dec("10.12"));
    EXPECT_EQ(ds.FieldByName("ANTECSAL").ComoDecimal(), Dec("0.01"));
    dm.Cancelar();
  }
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(1);
  ds.FieldByName("CODIGOTABSAL").DefinirValor(std::string("SEMVALOR"));
  ds.FieldByName("DATAADM").DefinirValor(Data("15/03/2025"));
  ds.FieldByName("VALORSAL").DefinirValor(Dec("1500"));
  EXPECT_EQ(Erro([&] { dm.Reacoes().CarregarSalarioTabela(); }), kMsgTabelaSalarialSemValores);
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoDecimal(), Dec("1500"));
  dm.Cancelar();
}

// An hourly salary keeps every decimal of its fractions.
TEST_P(RuvDMFuncionarioINSReacoesTeste, SalarioHoraMantemAsCasas) {
  Semear("TABELASALARIAL", {{"CODIGOESTRUTSAL", 1}, {"CODIGOTABSAL", std::string("H1")}, {"TIPOCONTA", 2},
                            {"TIPOSALARIO", 5}, {"DESCRTABSAL", std::string("Horistas")}});
  Semear("TABELASALPER", {{"CODIGOESTRUTSAL", 1}, {"CODIGOTABSAL", std::string("H1")},
                          {"DATAINICIAL", Data("01/01/2025")}, {"VALORSAL", Dec("12.50")},
                          {"COMPLSAL", Dec("1.123456")}, {"ANTECSAL", Dec("0.000001")}, {"CODIGOMOTIVO", 1}});
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(1);
  ds.FieldByName("CODIGOTABSAL").DefinirValor(std::string("H1"));
  ds.FieldByName("DATAADM").DefinirValor(Data("15/03/2025"));
  dm.Reacoes().CarregarSalarioTabela();
  EXPECT_EQ(Valor(dm, "TIPOSALARIO"), "5");
  EXPECT_EQ(ds.FieldByName("COMPLSAL").ComoDecimal(), Dec("1.123456"));
  EXPECT_EQ(ds.FieldByName("ANTECSAL").ComoDecimal(), Dec("0.000001"));
  dm.Cancelar();
}

// Before posting a new registration: its first salary row, the salary
// table's values, who typed it and when.
TEST_P(RuvDMFuncionarioINSReacoesTeste, AntesDeGravarNumeraECarimba) {
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.FieldByName("DATAADM").DefinirValor(Data("15/03/2025"));
  ds.FieldByName("TIPOSALARIO").DefinirValor(1);
  ds.FieldByName("COMPLSAL").DefinirValor(Dec("3.456"));
  dm.EdEnabledField("CODIGOTABSAL", false);
  ds.FieldByName("CODIGOTABSAL").DefinirValor(std::string("SEMVALOR"));  // disabled: not read
  dm.nClientDataSetBeforePost();
  EXPECT_EQ(Valor(dm, "SEQ"), "1");
  EXPECT_EQ(Valor(dm, "ORIGEMDADO"), "2");
  EXPECT_FALSE(Valor(dm, "DATAHORALCTO").empty());
  EXPECT_EQ(ds.FieldByName("COMPLSAL").ComoDecimal(), Dec("3.46"));
  EXPECT_EQ(Valor(dm, "CODIGOSEGURO"), "0");
  dm.EdEnabledField("CODIGOTABSAL", true);
  EXPECT_EQ(Erro([&] { dm.nClientDataSetBeforePost(); }), kMsgTabelaSalarialSemValores);
  dm.Cancelar();
}

// A contract's values copied into the row stay as they came: its paper
// card, its own experience days under a union whose convention has others.
TEST_P(RuvDMFuncionarioINSReacoesTeste, ValoresCopiadosNaoReagem) {
  auto& dm = NovoCadastro();
  Teclar(dm, {{"CPFFUNC", kCPF}});
  TnClientDataSet& ds = dm.nClientDataSet();
  {
    const TnReacoesSuspensas copia(dm);
    ds.FieldByName("DIACONTREXP").DefinirValor(60);
    ds.FieldByName("NUMEROCTPS").DefinirValor(std::string("7654321"));
    ds.FieldByName("SERIECTPS").DefinirValor(std::string("00321"));
    ds.FieldByName("UTILIZACARTEIRADIGITAL").DefinirValor(std::string("0"));
    ds.FieldByName("CODIGOSIND").DefinirValor(1);
  }
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "60");
  EXPECT_EQ(Valor(dm, "NUMEROCTPS"), "7654321");
  EXPECT_EQ(Valor(dm, "SERIECTPS"), "00321");
  // What the person types afterwards reacts again.
  Teclar(dm, {{"CODIGOSIND", "0"}});
  EXPECT_EQ(Valor(dm, "DIACONTREXP"), "0");
  dm.Cancelar();

  // A copied FGTS option on the copied admission follows the admission's change.
  auto& copiado = NovoCadastro();
  {
    const TnReacoesSuspensas copia(copiado);
    copiado.nClientDataSet().FieldByName("OPTANTEFGTS").DefinirValor(std::string("0"));
    copiado.nClientDataSet().FieldByName("DATAADM").DefinirValor(Data("02/01/2025"));
    copiado.nClientDataSet().FieldByName("DATAOPCAOFGTS").DefinirValor(Data("02/01/2025"));
  }
  Teclar(copiado, {{"DATAADM", "06/01/2025"}});
  EXPECT_EQ(Valor(copiado, "DATAOPCAOFGTS"), "06/01/2025");
  copiado.Cancelar();
}

// A municipality is typed by the table's code or by its IBGE code: seven
// digits find it within the state the row holds (the state follows when
// none is); an IBGE code the table does not hold is refused on the field.
TEST_P(RuvDMFuncionarioINSReacoesTeste, MunicipioDigitadoPeloCodigoIBGE) {
  Semear("MUNICIPIO", {{"SIGLAESTADO", "RJ"}, {"CODIGOMUNIC", 1}, {"NOMEMUNIC", "Rio de Janeiro"},
                       {"CODIGOFEDERAL", 3304557}});
  auto& dm = NovoCadastro();
  struct Caso {
    const char *campo, *estado, *siglaAntes, *texto, *siglaDepois, *codigo, *erro;
  };
  const Caso casos[] = {
      {"CODIGOMUNIC", "SIGLAESTADO", "SP", "3550308", "SP", "1", ""},
      {"CODIGOMUNIC", "SIGLAESTADO", "", "3304557", "RJ", "1", ""},
      {"CODIGOMUNICNASC", "SIGLAESTADONASC", "", "3550308", "SP", "1", ""},
      {"CODIGOMUNIC", "SIGLAESTADO", "SP", "1", "SP", "1", ""},  // the table's own code, as before
      {"CODIGOMUNIC", "SIGLAESTADO", "SP", "3304557", "SP", "", "Nenhum município com o código IBGE 3304557!"},
  };
  for (const Caso& c : casos) {
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.FieldByName(c.campo).DefinirValor(TnValor());
    ds.FieldByName(c.estado).DefinirValor(*c.siglaAntes ? TnValor(std::string(c.siglaAntes)) : TnValor());
    const std::string erro = Erro([&] { DigitarCampo(dm, c.campo, c.texto); });
    EXPECT_NE(erro.find(c.erro), std::string::npos) << c.texto << ": " << erro;
    EXPECT_EQ(*c.erro == 0, erro.empty()) << c.texto << ": " << erro;
    EXPECT_EQ(Valor(dm, c.estado), c.siglaDepois) << c.texto;
    EXPECT_EQ(Valor(dm, c.campo), c.codigo) << c.texto;
  }
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSReacoesTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSReacoes_U_test
}  // namespace corvane::teste
