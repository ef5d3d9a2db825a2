#include "nRuvDPGerarDebitoGPSFunc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDPGerarDebitoGPSTerc_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoGPSFunc_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// A worker (contract 900) and a third party (900) of their own, paying
// their own GPS; the establishment keeps the national holidays.
class RuvDPGerarDebitoGPSContribuintesTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOGPS", "CREDITOINDEVGPS"});
    Minimo("10.00");
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 900}, {"NOMEFUNC", std::string("Diretor Teste")},
                          {"CPFFUNC", std::string("314.159.265-90")}, {"DATANASC", Data("10/10/1970")},
                          {"SIGLAESTADONASC", std::string("SP")}, {"CODIGOMUNICNASC", 1}, {"DEFFISICA", std::string("0")},
                          {"DEFVISUAL", std::string("0")}, {"DEFAUDITIVA", std::string("0")},
                          {"DEFMENTAL", std::string("0")}, {"DEFINTELECTUAL", std::string("0")},
                          {"DEFREABILITADO", std::string("0")}, {"DEFCOTA", std::string("0")}});
  }
  void Minimo(const char* valor) {
    Conexao().Executar("UPDATE TABELAIRRF SET VALORMINRECOL = :V", TnParametros{{"V", Dec(valor)}});
  }
  // The contract, its workplace since its admission and its salary.
  void Contrato(int tipoContr, int imposto, const char* valorSal, const char* salCarne, const char* emitir = "1") {
    Semear("FUNCCONTRATO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 900}, {"MATRICULAESOCIAL", std::string("TESTE0900")},
            {"CODIGOFUNCPESSOA", 900}, {"STATUSSINCKIV", 0}, {"CODIGOUSUARIO", 0},
            {"DATAHORALCTO", TnDataHora(Data("01/01/2000"))}, {"ORIGEMDADO", 2}, {"CODIGOTIPOCONTR", tipoContr},
            {"DATAADM", Data("01/01/2000")}, {"OPTANTEFGTS", std::string("0")}, {"TIPOVINCULO", std::string("80")},
            {"CATEGORIA", std::string("11")}, {"CATEGESOCIAL", 722}, {"CODIGOSIT", 1}, {"RECEBEADTO", 3},
            {"FORMACALCULO", 1}, {"PERPGTO", 1}, {"MODOPGTO", 3}, {"UTILIZATRESSA", std::string("0")},
            {"INDICATPRIMEMP", std::string("0")}, {"NUMEROINSCRINSS", std::string("123.45678.90.1")},
            {"EMITIRCARNE", std::string(emitir)}, {"CODIGOIMPOSTO", imposto}, {"VARIACAOIMPOSTO", 1},
            {"CODIGOIMPOSTO13", imposto}, {"VARIACAOIMPOSTO13", 1}});
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 900}, {"DATATRANSF", Data("01/01/2000")},
                         {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")}, {"CODIGOMOTIVO", 1},
                         {"TIPOADMRAIS", 1}, {"TIPOADMCAGED", std::string("10")}, {"TIPOTRANSF", 1},
                         {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora(Data("01/01/2000"))}});
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 900}, {"DATAINICIAL", Data("01/01/2000")},
                           {"SEQ", 1}, {"CODIGOMOTIVO", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", Dec(valorSal)},
                           {"SALCARNE", Dec(salCarne)}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                           {"DATAHORALCTO", TnDataHora(Data("01/01/2000"))}});
  }
  void Terceiro(int imposto, int formaCarne, const char* salCarne, const char* observacao = "Frete") {
    Semear("TERCEIRO", {{"CODIGOTERC", 900}, {"NOMETERC", std::string("Transportador Teste")},
                        {"NUMEROINSCRINSS", std::string("123.45678.90.1")}, {"EMITIRCARNE", std::string("1")},
                        {"MULTVINCTERC", std::string("0")}, {"CODIGOIMPOSTO", imposto}, {"VARIACAOIMPOSTO", 1},
                        {"CODIGOIMPOSTO13", imposto}, {"VARIACAOIMPOSTO13", 1}, {"FORMACARNE", formaCarne},
                        {"SALCARNE", Dec(salCarne)}, {"OBSERVTERC", std::string(observacao)}});
  }
  void Servico(const char* compet, int servico, const char* valor) {
    Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 900}, {"COMPET", Data(compet)},
                                   {"SEQ", servico - 8990}, {"CODIGOSERVICO", servico}, {"VALOR", Dec(valor)},
                                   {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora(Data(compet))},
                                   {"ORIGEMDADO", 2}});
  }
  // As the front end keeps it: by class name, one for the run.
  template <class G>
  G& Gerador(const char* classe, G*& guardado) {
    if (!guardado) {
      guardado = &dynamic_cast<G&>(InstanciasDM(Contexto()).CriarDM(classe, nullptr, "GPS"));
      guardado->SetMsgTreeLista(&mensagens_);
      guardado->SetEmpItem(mensagens_.MsgTree(TnTipoMensagem::Titulo, "Contribuinte"));
    }
    return *guardado;
  }
  void Gerar(TnRuvDPGerarDebitoGPS& g, const char* inicio, const char* tipos) {
    g.SetControlValues(kParamDataInicial, inicio);
    g.SetControlValues(kParamDataFinal, Data(inicio).FimDoMes().ParaTextoBR());
    g.SetControlValues(kParamTipoGPS, tipos);
    g.Executar();
  }
  TnRuvDPGerarDebitoGPSFunc& Func() {
    auto& g = Gerador<TnRuvDPGerarDebitoGPSFunc>("TnRuvDPGerarDebitoGPSFunc", func_);
    g.SetControlValues(kParamCodigoEmpresa, "1");
    g.SetControlValues(kParamCodigoFuncContr, "900");
    return g;
  }
  TnRuvDPGerarDebitoGPSTerc& Terc() {
    auto& g = Gerador<TnRuvDPGerarDebitoGPSTerc>("TnRuvDPGerarDebitoGPSTerc", terc_);
    g.SetControlValues(kParamCodigoTerc, "900");
    return g;
  }
  // Launch date, kind, real value, undue credit, debt value, form and whether
  // absorbed (the absorbing debt's launch date), ordered by key.
  std::string Debitos() {
    return Linhas(
        "SELECT D.DATALCTOCTR, D.TIPOGPS, D.VALORREAL, D.VALORINDEVIDO, D.VALORDEBITO, D.FORMADEBITO, "
        "COALESCE((SELECT A.FORMADEBITO FROM DEBITOGPS A WHERE CAST(A.CHAVEDEBITOGPS AS VARCHAR(20)) = D.CHAVEACUM), "
        "0) FROM DEBITOGPS D ORDER BY D.CHAVEDEBITOGPS");
  }

  TnControleMensagem mensagens_;
  TnRuvDPGerarDebitoGPSFunc* func_ = nullptr;
  TnRuvDPGerarDebitoGPSTerc* terc_ = nullptr;
};

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, DiretorComDeducaoDe45PorCento) {
  Contrato(3, 1120, "3000.00", "2000.00");  // a director ('04'), code 1120 deducts
  Gerar(Func(), "01/03/2025", "5");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOTERC, TIPOGPS, CODIGOIMPOSTO, "
                   "VALORREMUNERACAO, VALORSALCONTRIB, VALORCONTRIB, VALORDEDUCAO, VALORREAL, VALORDEBITO, "
                   "FORMADEBITO, SITUACAODEBITO, DATAVENCIMENTO, CHAVEORIGEM FROM DEBITOGPS"),
            "1,1,900,,5,1120,3000.00,2000.00,400.00,180.00,220.00,220.00,0,1,15/04/2025,RUV-GPS(FUNC);");
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, SemCarneOuComDebitoPosteriorNadaGera) {
  Contrato(3, 1007, "3000.00", "2000.00", "0");
  Gerar(Func(), "01/03/2025", "5");
  EXPECT_EQ(Debitos(), "");
  Conexao().Executar("UPDATE FUNCCONTRATO SET EMITIRCARNE = '1' WHERE CODIGOFUNCCONTR = 900");
  Gerar(Func(), "01/04/2025", "5");
  EXPECT_EQ(Erro([&] { Func().ValidarPerido(1, 900, Data("31/03/2025")); }),
            "Existem cálculos superiores a data: 31/03/2025");
  EXPECT_EQ(Erro([&] { Func().ValidarPerido(1, 900, Data("30/04/2025")); }), "");
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, RegerarComDoisTiposMantemUmDebitoPorTipo) {
  Contrato(3, 1007, "3000.00", "2000.00");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Gerar(Func(), "01/03/2025", "5;6");
    EXPECT_EQ(Debitos(), vez == 0 ? "01/03/2025,5,400.00,0.00,400.00,0,0;01/03/2025,6,400.00,0.00,400.00,0,0;"
                                  : "01/03/2025,5,400.00,0.00,400.00,0,0;01/03/2025,6,400.00,0.00,400.00,0,0;");
  }
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, AbaixoDoMinimoEsperaAteSomarDez) {
  Contrato(3, 1007, "30.00", "30.00");  // 6,00 a month
  Gerar(Func(), "01/01/2025", "5");
  EXPECT_EQ(Debitos(), "01/01/2025,5,6.00,0.00,6.00,1,0;");
  for (int vez = 0; vez < 2; ++vez) {  // regenerated: the same rows and links
    SCOPED_TRACE(vez);
    Gerar(Func(), "01/02/2025", "5");
    EXPECT_EQ(Debitos(), "01/01/2025,5,6.00,0.00,6.00,1,2;01/02/2025,5,6.00,0.00,6.00,1,2;"
                         "01/02/2025,5,12.00,0.00,12.00,2,0;");
  }
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, TrimestralSoAcumulaNoFimDoTrimestre) {
  Contrato(3, 1104, "1000.00", "1000.00");  // quarterly: 200,00 a month
  Gerar(Func(), "01/04/2025", "5");
  Gerar(Func(), "01/05/2025", "5");
  EXPECT_EQ(Debitos(), "01/04/2025,5,200.00,0.00,200.00,1,0;01/05/2025,5,200.00,0.00,200.00,1,0;");
  Gerar(Func(), "01/06/2025", "5");
  EXPECT_EQ(Debitos(), "01/04/2025,5,200.00,0.00,200.00,1,2;01/05/2025,5,200.00,0.00,200.00,1,2;"
                       "01/06/2025,5,200.00,0.00,200.00,1,2;01/06/2025,5,600.00,0.00,600.00,2,0;");
  EXPECT_EQ(Linhas("SELECT DATAVENCIMENTO FROM DEBITOGPS WHERE FORMADEBITO = 2"), "15/07/2025;");
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, TerceiroComFreteSemEmpresa) {
  Terceiro(1007, 1, "0", "Transporte de cargas para a filial de Campinas, março de 2025");
  Servico("01/03/2025", 9001, "1000.00");
  Servico("01/03/2025", 9100, "5000.00");  // outside the contributing services
  Gerar(Terc(), "01/03/2025", "7");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOTERC, TIPOGPS, VALORREMUNERACAO, "
                   "VALORSALCONTRIB, VALORCONTRIB, VALORDEBITO, DATAVENCIMENTO, OBSERVDEBITO, CHAVEORIGEM "
                   "FROM DEBITOGPS"),
            ",,,900,7,200.00,200.00,40.00,40.00,15/04/2025,Transporte de cargas para a filial de Campinas, ma,"
            "RUV-GPS(TERC);");
  Gerar(Terc(), "01/04/2025", "7");  // no service in April
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOGPS"), "1;");
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, CreditoDoTerceiroTomadoPorUmDebitoSo) {
  Terceiro(1007, 2, "1000.00");  // 200,00 a month
  Semear("CREDITOINDEVGPS", {{"CHAVECREDINDEVGPS", 1}, {"CODIGOTERC", 900}, {"DATALCTOCTR", Data("01/02/2025")},
                             {"DATAFINAL", Data("28/02/2025")}, {"CODIGOIMPOSTO", 1007}, {"VARIACAOIMPOSTO", 1},
                             {"VALORCREDITO", Dec("15.00")}, {"CHAVEORIGEM", std::string("RUV-GPS(TERC)")}});
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Gerar(Terc(), "01/03/2025", "7;8");
    EXPECT_EQ(Debitos(), "01/03/2025,7,200.00,15.00,185.00,0,0;01/03/2025,8,200.00,0.00,200.00,0,0;");
    EXPECT_EQ(Linhas("SELECT D.TIPOGPS FROM CREDITOINDEVGPS C JOIN DEBITOGPS D ON D.CHAVEDEBITOGPS = "
                     "C.CHAVEDEBITOGPS"),
              "7;");
  }
}

TEST_P(RuvDPGerarDebitoGPSContribuintesTeste, AcoesSemMenuComDireito) {
  for (const char* classe : {"TnRuvDPGerarDebitoGPSFunc", "TnRuvDPGerarDebitoGPSTerc"}) {
    SCOPED_TRACE(classe);
    const TnMetaClasse* meta = nFindClass(classe);
    ASSERT_NE(meta, nullptr);
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), "00 Interno");
    EXPECT_TRUE(a->ControlaDireito());
    EXPECT_FALSE(a->CriarMenu());
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoGPSContribuintesTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoGPSFunc_U_test
}  // namespace corvane
