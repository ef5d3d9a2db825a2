#include "nRuvDMMultiploVinculo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMMultVincForaTavirelBase_U.h"
#include "nRuvDMMultiploVinculoForaTavirel_U.h"
#include "nRuvDMMultiploVinculoFunc_U.h"
#include "nRuvDMMultiploVinculoTerc_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvUtilMultiplosVinculos_U.h"

namespace corvane {
namespace nRuvDMMultiploVinculo_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kCPFAna = "123.456.789-09";
constexpr const char* kCPFBruno = "987.654.321-00";
constexpr const char* kCPFTerceiro = "141.421.356-51";

// The demo's people: Ana (contract 1), Bruno (contract 2) and the third
// party Jorge (50), now allowed multiple links; no link recorded.
class MultiploVinculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"MULTVINCFORATAVIRELBASE", "MULTIPLOVINCFORATAVIREL", "MULTIPLOVINCULOTERC", "MULTIPLOVINCULOFUNC",
              "MULTIPLOVINCULO"});
    ExecutarSQLDireto("UPDATE TERCEIRO SET MULTVINCTERC = '1' WHERE CODIGOTERC = 50");
    SelecionarDemo();
  }
  void SemearPessoa(int tipo, const char* cpf) {
    Semear("MULTIPLOVINCULO", {{"TIPOMULTVINCULO", tipo}, {"INSCRFEDERAL", std::string(cpf)}});
  }
  void SemearFunc(const char* cpf, int tipoVinculo, int contrato, const char* inicio, int tipo = 1) {
    Semear("MULTIPLOVINCULOFUNC", {{"TIPOMULTVINCULO", tipo}, {"INSCRFEDERAL", std::string(cpf)},
                                   {"TIPOVINCULO", tipoVinculo}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato},
                                   {"COMPETINI", fw::teste::Data(inicio)}, {"ORDEMCALCULO", 1}});
  }
  void SemearFora(const char* cpf, int outEmp, const char* inicio, const char* fim = nullptr, int tipo = 1) {
    std::map<std::string, TnValor> c{{"TIPOMULTVINCULO", tipo},          {"INSCRFEDERAL", std::string(cpf)},
                                     {"CODIGOOUTEMP", outEmp},           {"DATAINICIAL", fw::teste::Data(inicio)},
                                     {"CATEGESOCIAL", 101},              {"ORDEMCALCULO", 2}};
    if (fim) c["DATAFINAL"] = fw::teste::Data(fim);
    Semear("MULTIPLOVINCFORATAVIREL", c);
  }
  void SemearBase(const char* cpf, int outEmp, const char* contrato, const char* de, const char* ate, int tipo = 1) {
    Semear("MULTVINCFORATAVIRELBASE", {{"TIPOMULTVINCULO", tipo}, {"INSCRFEDERAL", std::string(cpf)},
                                       {"CODIGOOUTEMP", outEmp}, {"DATAINICIAL", fw::teste::Data(contrato)},
                                       {"COMPETINICIAL", fw::teste::Data(de)}, {"COMPETFINAL", fw::teste::Data(ate)}});
  }
  static std::string Inserir(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static TnParesCampo Pessoa(const char* tipo, const char* cpf) {
    return {{"TIPOMULTVINCULO", tipo}, {"INSCRFEDERAL", cpf}};
  }
  static TnParesCampo Mais(TnParesCampo a, const TnParesCampo& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_P(MultiploVinculoTeste, ClassesNoMenu) {
  const TnFatosEsperados casos[] = {
      {"TnruvDMMultiploVinculo", menu::kCalculoFolha.caminho.data(), "Múltiplos Vínculos", 80,
       TnDireitoClasse::Proprio, 1, "TIPOMULTVINCULO;INSCRFEDERAL"},
      {"TnruvDMMultiploVinculoFunc", menu::kCalculoFolha.caminho.data(), "Funcionário - Múltiplos Vínculos", 70,
       TnDireitoClasse::EmprestadoDe, 1,
       "TIPOMULTVINCULO;INSCRFEDERAL;TIPOVINCULO;CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINI"},
      {"TnruvDMMultiploVinculoTerc", menu::kCalculoFolha.caminho.data(), "Terceiro - Múltiplos Vínculos", 0,
       TnDireitoClasse::EmprestadoDe, 1, "TIPOMULTVINCULO;INSCRFEDERAL;TIPOVINCULO;CODIGOEMPRESA;CODIGOTERC;COMPETINI"},
      {"TnruvDMMultiploVinculoForaTavirel", menu::kCalculoFolha.caminho.data(), "Contratos Fora do Tavirel", 70,
       TnDireitoClasse::EmprestadoDe, 1, "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOOUTEMP;DATAINICIAL"},
      {"TnRuvDMMultVincForaTavirelBase", menu::kCalculoFolha.caminho.data(), "Múltiplos Vínculos Fora Tavirel Base",
       70, TnDireitoClasse::EmprestadoDe, 1,
       "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOOUTEMP;DATAINICIAL;COMPETINICIAL;COMPETFINAL"},
      {"TnruvDCMultiploVinculo", menu::kConsultaCalculoFolha.caminho.data(), "Múltiplos Vínculos", 0,
       TnDireitoClasse::NaoControlado, 2, "TIPOMULTVINCULO;INSCRFEDERAL"},
      {"TnRuvDCMultVinculoInscFederal", menu::kConsultaCalculoFolha.caminho.data(), "Inscrição Federal", 0,
       TnDireitoClasse::NaoControlado, 2, "TIPOMULTVINCULO;INSCRFEDERAL"},
      {"TnruvDCMultiploVinculoTerc", menu::kConsultaCalculoFolhaConsulta.caminho.data(), "Terceiro", 0,
       TnDireitoClasse::NaoControlado, 2,
       "TIPOMULTVINCULO;INSCRFEDERAL;TIPOVINCULO;CODIGOEMPRESA;CODIGOTERC;COMPETINI"},
      {"TnruvDCMultiploVinculoForaTavirel", menu::kConsultaFuncionariosCadastros.caminho.data(),
       "Contratos Fora do Tavirel", 0, TnDireitoClasse::NaoControlado, 2,
       "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOOUTEMP;DATAINICIAL"},
      {"TnRuvDCMultVincForaTavirelBase", menu::kConsultaCalculoFolha.caminho.data(),
       "Múltiplos Vínculos Fora Tavirel Base", 0, TnDireitoClasse::NaoControlado, 1,
       "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOOUTEMP;DATAINICIAL;COMPETINICIAL;COMPETFINAL"},
  };
  for (const auto& c : casos) {
    const TnFatosClasse* fatos = ConferirFatos(c).FatosClasse();
    if (fatos && c.direito == TnDireitoClasse::EmprestadoDe) {
      EXPECT_EQ(fatos->direitoDe, "TnruvDMMultiploVinculo") << c.classe;
    }
  }
}

// A third party's CPF already recorded as a worker is refused; a worker's
// CPF recorded as a third party is not.
TEST_P(MultiploVinculoTeste, MestreTerceiroJaFuncionario) {
  SemearPessoa(1, kCPFTerceiro);
  SemearPessoa(2, kCPFBruno);
  auto& dm = Abrir<TnruvDMMultiploVinculo>("TnruvDMMultiploVinculo");
  EXPECT_EQ(Inserir(dm, Pessoa("2", kCPFTerceiro)), kMsgJaExisteVinculoFuncionario);
  EXPECT_EQ(Inserir(dm, Pessoa("1", kCPFBruno)), "");
  EXPECT_EQ(Linhas("SELECT TIPOMULTVINCULO, INSCRFEDERAL FROM MULTIPLOVINCULO ORDER BY 1, 2"),
            "1,141.421.356-51;1,987.654.321-00;2,987.654.321-00;");
}

// The tabs follow the kind of person.
TEST_P(MultiploVinculoTeste, AbasPeloTipo) {
  SemearPessoa(1, kCPFAna);
  SemearPessoa(2, kCPFTerceiro);
  auto& dm = Abrir<TnruvDMMultiploVinculo>("TnruvDMMultiploVinculo");
  const struct {
    int tipo;
    const char* cpf;
    bool func, terc;
  } casos[] = {{1, kCPFAna, true, true}, {2, kCPFTerceiro, false, true}};
  for (const auto& c : casos) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(c.tipo), TnValor(c.cpf)}));
    for (const TnInfoDetalhe& info : dm.InfoDetalhes()) {
      const bool esperado = info.classe == std::string("TnruvDMMultiploVinculoFunc")   ? c.func
                            : info.classe == std::string("TnruvDMMultiploVinculoTerc") ? c.terc
                                                                                        : true;
      EXPECT_EQ(dm.DetalheVisivel(info), esperado) << c.tipo << " " << info.classe;
    }
  }
  EXPECT_EQ(dm.InfoDetalhes().size(), 3u);
}

// The contract of an inside row is the person's: another person's contract
// is refused, CPFs compare by their digits; the competences are in order and
// do not overlap within one link.
TEST_P(MultiploVinculoTeste, ContratoDoFuncionario) {
  SemearPessoa(1, kCPFAna);
  SemearPessoa(1, "12345678909");
  auto& dm = Abrir<TnruvDMMultiploVinculoFunc>("TnruvDMMultiploVinculoFunc");
  const struct {
    const char* contrato;
    const char* ini;
    const char* fim;
    std::string erro;
  } casos[] = {
      {"2", "01/2025", "", std::string("CODIGOFUNCCONTR: ") + kMsgCPFContratoFuncionario},
      {"1", "06/2025", "03/2025", "A data final (01/03/2025) não pode ser menor que a data inicial (01/06/2025)."},
      {"1", "01/2025", "06/2025", ""},
      {"1", "05/2025", "", payroll::kMsgMultVincCompetSobreposta},
      {"1", "12/2024", "", payroll::kMsgMultVincCompetSobreposta},
      {"1", "07/2025", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ini);
    EXPECT_EQ(Inserir(dm, Mais(Pessoa("1", kCPFAna), {{"TIPOVINCULO", "1"},
                                                      {"CODIGOEMPRESA", "1"},
                                                      {"CODIGOFUNCCONTR", c.contrato},
                                                      {"COMPETINI", c.ini},
                                                      {"COMPETFIM", c.fim},
                                                      {"ORDEMCALCULO", "1"}})),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COMPETINI, COMPETFIM FROM MULTIPLOVINCULOFUNC ORDER BY 1"),
            "01/01/2025,01/06/2025;01/07/2025,;");
  // Under a person whose CPF was written without punctuation.
  auto& mestre = Abrir<TnruvDMMultiploVinculo>("TnruvDMMultiploVinculo");
  ASSERT_TRUE(mestre.nClientDataSet().Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(1), TnValor("12345678909")}));
  auto& detalhe = mestre.CriarDetalhe(kClasseMultiploVinculoFunc);
  EXPECT_EQ(Inserir(detalhe, {{"TIPOVINCULO", "2"},
                              {"CODIGOEMPRESA", "1"},
                              {"CODIGOFUNCCONTR", "1"},
                              {"COMPETINI", "01/2025"},
                              {"ORDEMCALCULO", "1"}}),
            "");
  EXPECT_EQ(Linhas("SELECT TIPOVINCULO FROM MULTIPLOVINCULOFUNC WHERE INSCRFEDERAL = '12345678909'"), "2;");
}

// A third party's row: its CPF, and the lookup offering only the third
// parties of the person's CPF, whatever the CPF holds.
TEST_P(MultiploVinculoTeste, ContratoDoTerceiro) {
  SemearPessoa(2, kCPFTerceiro);
  SemearPessoa(2, kCPFBruno);
  auto& dm = Abrir<TnruvDMMultiploVinculoTerc>("TnruvDMMultiploVinculoTerc");
  const auto linha = [](const char* cpf) {
    return Mais(Pessoa("2", cpf), {{"TIPOVINCULO", "2"},
                                   {"CODIGOEMPRESA", "1"},
                                   {"CODIGOTERC", "50"},
                                   {"COMPETINI", "01/2025"},
                                   {"ORDEMCALCULO", "1"}});
  };
  EXPECT_EQ(Inserir(dm, linha(kCPFBruno)), std::string("CODIGOTERC: ") + kMsgCPFContratoTerceiro);
  EXPECT_EQ(Inserir(dm, linha(kCPFTerceiro)), "");
  ASSERT_TRUE(dm.nClientDataSet().Locate("INSCRFEDERAL", {TnValor(kCPFTerceiro)}));
  EXPECT_EQ(dm.FiltroLookup("CODIGOTERC"), "CPFTerc = '141.421.356-51'");
  // A quote in the CPF stays inside the text.
  const std::string filtro = FiltroTerceirosDoCPF("1' OR '1' = '1");
  EXPECT_EQ(filtro, "CPFTerc = '1'' OR ''1'' = ''1'");
  EXPECT_EQ(CompilarFiltro(filtro).CamposReferenciados(), std::vector<std::string>{"CPFTERC"});
}

// An outside contract needs the person's link of kind 2 and starts no
// earlier than it; the contracts with one employer do not overlap, those
// with different employers may.
TEST_P(MultiploVinculoTeste, ContratoForaTavirel) {
  SemearPessoa(1, kCPFAna);
  auto& dm = Abrir<TnruvDMMultiploVinculoForaTavirel>("TnruvDMMultiploVinculoForaTavirel");
  const auto linha = [](const char* outEmp, const char* ini, const char* fim) {
    return Mais(Pessoa("1", kCPFAna), {{"CODIGOOUTEMP", outEmp},
                                       {"DATAINICIAL", ini},
                                       {"DATAFINAL", fim},
                                       {"CATEGESOCIAL", "101"},
                                       {"ORDEMCALCULO", "2"}});
  };
  EXPECT_EQ(Inserir(dm, linha("60", "01/03/2025", "")), kMsgInformarVinculoForaTavirel);
  SemearFunc(kCPFAna, 2, 1, "01/02/2025");
  const std::string inicial = std::string("DATAINICIAL: ");
  const std::string final_ = std::string("DATAFINAL: ");
  const struct {
    const char* outEmp;
    const char* ini;
    const char* fim;
    std::string erro;
  } casos[] = {
      {"60", "15/01/2025", "", inicial + kMsgDataInicialMenorVinculo},
      {"60", "01/03/2025", "28/02/2025", "A data final (28/02/2025) não pode ser menor que a data inicial (01/03/2025)."},
      {"60", "01/03/2025", "30/06/2025", ""},
      {"60", "01/02/2025", "", final_ + kMsgVigenciaJaContemplada},
      {"60", "01/02/2025", "10/03/2025", final_ + kMsgVigenciaJaContemplada},
      {"60", "15/06/2025", "31/07/2025", inicial + kMsgVigenciaJaContemplada},
      {"60", "01/08/2025", "", ""},
      {"60", "01/09/2025", "", inicial + kMsgVigenciaJaContemplada},
      {"10", "01/04/2025", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.outEmp) + " " + c.ini);
    EXPECT_EQ(Inserir(dm, linha(c.outEmp, c.ini, c.fim)), c.erro);
  }
  // Editing a contract without moving its start does not meet itself.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOOUTEMP;DATAINICIAL", {TnValor(60), TnValor(fw::teste::Data("01/03/2025"))}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DATAFINAL", "31/07/2025");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, DATAINICIAL, DATAFINAL FROM MULTIPLOVINCFORATAVIREL ORDER BY 1, 2"),
            "10,01/04/2025,;60,01/03/2025,31/07/2025;60,01/08/2025,;");
}

// The overlap rule on its own, as the snapshot gives the stored rows.
TEST_P(MultiploVinculoTeste, VigenciaContemplada) {
  const auto d = [](const char* t) { return t ? fw::teste::Data(t) : TnData(); };
  const std::vector<TnContratoForaTavirel> salvos = {{1, kCPFAna, 60, d("01/03/2025"), d("30/06/2025")},
                                                     {1, kCPFAna, 60, d("01/09/2025"), TnData()}};
  const struct {
    const char* ini;
    const char* fim;
    const char* campo;
  } casos[] = {{"01/03/2025", "31/12/2025", "DATAFINAL"},   {"01/03/2025", "31/07/2025", ""},
               {"01/01/2025", nullptr, "DATAFINAL"},         {"01/07/2025", "31/08/2025", ""},
               {"01/07/2025", "01/09/2025", "DATAFINAL"},    {"01/10/2025", nullptr, "DATAINICIAL"},
               {"01/01/2025", "28/02/2025", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(CampoVigenciaContemplada({1, kCPFAna, 60, d(c.ini), d(c.fim)}, salvos), c.campo) << c.ini;
  EXPECT_EQ(CampoVigenciaContemplada({1, kCPFAna, 10, d("01/01/2025"), TnData()}, salvos), "");
  EXPECT_EQ(CampoVigenciaContemplada({1, kCPFAna, 60, d("01/01/2025"), TnData()}, {}), "");
}

// The bases of an outside contract: within its validity, not overlapping,
// and saved twice their last saved competences are the saved ones.
TEST_P(MultiploVinculoTeste, BasesDoContratoFora) {
  SemearPessoa(1, kCPFAna);
  SemearFunc(kCPFAna, 2, 1, "01/01/2025");
  SemearFora(kCPFAna, 60, "01/03/2025", "31/10/2025");
  SemearBase(kCPFAna, 60, "01/03/2025", "01/09/2025", "01/10/2025");
  auto& dm = Abrir<TnRuvDMMultVincForaTavirelBase>("TnRuvDMMultVincForaTavirelBase");
  const auto linha = [](const char* de, const char* ate) {
    return Mais(Pessoa("1", kCPFAna), {{"CODIGOOUTEMP", "60"},
                                       {"DATAINICIAL", "01/03/2025"},
                                       {"COMPETINICIAL", de},
                                       {"COMPETFINAL", ate},
                                       {"INSSBASEMENSAL", "2.000,00"}});
  };
  const struct {
    const char* de;
    const char* ate;
    std::string erro;
  } casos[] = {
      {"02/2025", "05/2025", "As competências das bases devem estar dentro da vigência do contrato fora do Tavirel "
                             "(01/03/2025 a 31/10/2025)."},
      {"08/2025", "11/2025", "As competências das bases devem estar dentro da vigência do contrato fora do Tavirel "
                             "(01/03/2025 a 31/10/2025)."},
      {"06/2025", "05/2025", "A data final (01/05/2025) não pode ser menor que a data inicial (01/06/2025)."},
      {"08/2025", "09/2025", payroll::kMsgMultVincBaseSobreposta},
      {"03/2025", "08/2025", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    EXPECT_EQ(Inserir(dm, linha(c.de, c.ate)), c.erro);
  }
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("COMPETINICIAL", {TnValor(fw::teste::Data("01/03/2025"))}));
  EXPECT_EQ(ds.FieldByName("COMPETINICIALOLD").ComoData(), fw::teste::Data("01/03/2025"));
  // Saved twice in a row: each save leaves the saved range as the last
  // saved one, and the range never meets itself.
  for (const char* ate : {"07/2025", "06/2025"}) {
    ASSERT_TRUE(ds.Locate("COMPETINICIAL", {TnValor(fw::teste::Data("01/03/2025"))}));
    EXPECT_EQ(Erro(dm, [&] {
                ds.Edit();
                DigitarCampo(dm, "COMPETFINAL", ate);
                dm.Gravar();
              }),
              "");
    ASSERT_TRUE(ds.Locate("COMPETINICIAL", {TnValor(fw::teste::Data("01/03/2025"))}));
    EXPECT_EQ(ds.FieldByName("COMPETFINALOLD").ComoData(), ds.FieldByName("COMPETFINAL").ComoData()) << ate;
  }
  EXPECT_EQ(Linhas("SELECT COMPETINICIAL, COMPETFINAL, INSSBASEMENSAL FROM MULTVINCFORATAVIRELBASE ORDER BY 1"),
            "01/03/2025,01/06/2025,2000.00;01/09/2025,01/10/2025,0.00;");
}

// Deleting a person takes every row of that person, the outside bases too,
// in the deletion's transaction; the rows of the same CPF as another kind
// of person stay. "Não" deletes nothing.
TEST_P(MultiploVinculoTeste, ExclusaoDaPessoa) {
  for (int tipo : {1, 2}) {
    SemearPessoa(tipo, kCPFAna);
    SemearFunc(kCPFAna, 2, 1, "01/01/2025", tipo);
    SemearFora(kCPFAna, 60, "01/03/2025", nullptr, tipo);
    SemearFora(kCPFAna, 10, "01/03/2025", nullptr, tipo);
    SemearBase(kCPFAna, 60, "01/03/2025", "01/03/2025", "01/12/2025", tipo);
    SemearBase(kCPFAna, 10, "01/03/2025", "01/03/2025", "01/12/2025", tipo);
  }
  Semear("MULTIPLOVINCULOTERC", {{"TIPOMULTVINCULO", 1}, {"INSCRFEDERAL", std::string(kCPFAna)}, {"TIPOVINCULO", 1},
                                 {"CODIGOEMPRESA", 1}, {"CODIGOTERC", 50}, {"COMPETINI", fw::teste::Data("01/01/2025")},
                                 {"ORDEMCALCULO", 3}});
  const auto contagem = [&] {
    std::string r;
    for (const char* t : {"MULTIPLOVINCULO", "MULTIPLOVINCULOFUNC", "MULTIPLOVINCULOTERC", "MULTIPLOVINCFORATAVIREL",
                          "MULTVINCFORATAVIRELBASE"})
      r += Linhas(std::string("SELECT TIPOMULTVINCULO, COUNT(*) FROM ") + t + " GROUP BY TIPOMULTVINCULO ORDER BY 1") +
           "|";
    return r;
  };
  const std::string antes = contagem();
  EXPECT_EQ(antes, "1,1;2,1;|1,1;2,1;|1,1;|1,2;2,2;|1,2;2,2;|");
  auto& dm = Abrir<TnruvDMMultiploVinculo>("TnruvDMMultiploVinculo");
  // The screen with its tabs open, the outside contract's bases of one
  // contract only.
  auto& fora = dm.CriarDetalhe(kClasseMultiploVinculoForaTavirel);
  fora.CriarDetalhe(kClasseMultVincForaTavirelBase);
  dm.CriarDetalhe(kClasseMultiploVinculoFunc);
  ASSERT_TRUE(dm.nClientDataSet().Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(1), TnValor(kCPFAna)}));
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionMultiploVinculo); }), kCancelado);
  EXPECT_EQ(contagem(), antes);
  ASSERT_TRUE(dm.nClientDataSet().Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(1), TnValor(kCPFAna)}));
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionMultiploVinculo); }), "");
  EXPECT_EQ(contagem(), "2,1;|2,1;||2,2;|2,2;|");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgExcluirMultiploVinculo);
}

// Without its screen's details (the command line), the same.
TEST_P(MultiploVinculoTeste, ExclusaoSemDetalhesAbertos) {
  SemearPessoa(1, kCPFAna);
  SemearFunc(kCPFAna, 2, 1, "01/01/2025");
  SemearFora(kCPFAna, 60, "01/03/2025");
  SemearBase(kCPFAna, 60, "01/03/2025", "01/03/2025", "01/12/2025");
  auto& dm = Abrir<TnruvDMMultiploVinculo>("TnruvDMMultiploVinculo");
  Responder({"Sim"});
  ASSERT_TRUE(dm.nClientDataSet().Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(1), TnValor(kCPFAna)}));
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionMultiploVinculo); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MULTIPLOVINCULOFUNC UNION ALL SELECT COUNT(*) FROM MULTIPLOVINCFORATAVIREL "
                   "UNION ALL SELECT COUNT(*) FROM MULTVINCFORATAVIRELBASE"),
            "0;0;0;");
}

// The two lookups' statements: the persons with links, and the candidate
// CPFs (every worker, the third parties allowed multiple links).
TEST_P(MultiploVinculoTeste, ConsultasDasPessoas) {
  SemearPessoa(1, kCPFAna);
  SemearPessoa(2, kCPFTerceiro);
  auto& pessoas = Abrir("TnruvDCMultiploVinculo");
  TnClientDataSet& ds = pessoas.nClientDataSet();
  EXPECT_EQ(ds.RecordCount(), 2);
  ASSERT_TRUE(ds.Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(2), TnValor(kCPFTerceiro)}));
  EXPECT_EQ(ds.FieldByName("NOMEFUNCTERC").ComoString(), "Jorge Carreteiro");
  EXPECT_EQ(ds.FieldByName("NOMEFUNCTERC").Rotulo(), "Nome");
  auto& candidatos = Abrir("TnRuvDCMultVinculoInscFederal");
  TnClientDataSet& c = candidatos.nClientDataSet();
  EXPECT_TRUE(c.Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(1), TnValor(kCPFBruno)}));
  EXPECT_TRUE(c.Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(2), TnValor(kCPFTerceiro)}));
  EXPECT_EQ(c.FieldByName("INSCRFEDERAL").Rotulo(), "CPF");
  ExecutarSQLDireto("UPDATE TERCEIRO SET MULTVINCTERC = '0' WHERE CODIGOTERC = 50");
  candidatos.Refresh();
  EXPECT_FALSE(c.Locate("TIPOMULTVINCULO;INSCRFEDERAL", {TnValor(2), TnValor(kCPFTerceiro)}));
}

TAVIREL_NOS_DOIS_MOTORES(MultiploVinculoTeste);

// The demo's Ana: her contract as the link of kind 2 and one outside
// contract with its bases of 2025.
class MultiploVinculoDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(MultiploVinculoDemoTeste, DemoTemAnaComContratoFora) {
  EXPECT_EQ(Linhas("SELECT TIPOMULTVINCULO, INSCRFEDERAL FROM MULTIPLOVINCULO"), "1,123.456.789-09;");
  EXPECT_EQ(Linhas("SELECT TIPOVINCULO, CODIGOFUNCCONTR, COMPETINI FROM MULTIPLOVINCULOFUNC"), "2,1,01/01/2025;");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, DATAINICIAL FROM MULTIPLOVINCFORATAVIREL"), "60,01/03/2025;");
  EXPECT_EQ(Linhas("SELECT COMPETINICIAL, COMPETFINAL, INSSBASEMENSAL, INSSRETIDOMENSAL FROM MULTVINCFORATAVIRELBASE"),
            "01/03/2025,01/12/2025,2000.00,150.00;");
}

TAVIREL_NOS_DOIS_MOTORES(MultiploVinculoDemoTeste);

}  // namespace
}  // namespace nRuvDMMultiploVinculo_U_test
}  // namespace corvane
