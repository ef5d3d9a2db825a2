#pragma once
// For the engine's tests by calculation type: a fresh database with the
// standard pay-item set as delivered (its procedures' scripts and order),
// company 1 with its establishment 1 and a contract type under the labour
// code (FGTS at 8%), the INSS brackets of 2026 (7,5% to 1.621,00; 9% to
// 2.902,84; 12% to 4.354,27; 14% to 8.475,55), the IRRF table of 05/2025
// (exempt to 2.428,80, dependant 189,59, simplified discount 607,20) with the
// reduction of 2026 (all of the tax to 5.000,00 of income, 978,62 - 0,133145 x
// the income to 7.350,00); and builders of periods, contracts and rows.
#include <map>
#include <memory>
#include <string>

#include "nCalculoContratoTeste_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "nTabelasNoBancoTeste_U.h"
#include "nTabelasOficiaisTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll::teste {

using TnLinha = std::map<std::string, fw::TnValor>;

class TnTesteTipoCalculo : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "ESTAB", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "FUNCSALARIO", "FUNCESCALA",
                  "ESCALA", "FUNCCARGO", "FUNCLOCAL", "AFASTAMENTO", "SITUACAO", "DEPENDENTE", "PENSAOJUD", "PENSAOJUDEV", "EVENTOFIXO",
                  "EVENTOEMPRESA", "EVENTOVARIAVEL", "EVENTO", "PROCEDIMENTO", "EVENTOFORMULA", "EVENTOBASE",
                  "EVENTOTIPOCALC", "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO",
                  "CALCULOPENSAO", "TRAVACALCULO", "CALCULOINTERROMPIDO", "TABELAINSS", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF",
                  "FAIXAIRRFREDUCAO", "FERIADO", "CFGESTABRUV", "CFGEMPRESARUV", "GPS", "FPASIMPOSTO", "FUNCPESSOA",
                  "EVENTOFORMULACAMPO", "RECIBOFERIAS", "FERIASEVENTO", "FERIASEVDCTO", "RECIBOFERIASDIASDESCON"});
    Inserir("EMPRESA", {{"CODIGOEMPRESA", 1}, {"NOMEEMPRESA", "Empresa Um"}});
    Inserir("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}});
    Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Empregado"}, {"CALCULAINSS", "1"},
                             {"CALCULAINSSEMP", "1"}, {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", D("8")},
                             {"CODIGOTABINSS", 1}});
    Inserir("TABELAINSS", {{"CODIGOTABINSS", 1}, {"DESCRTABINSS", "Empregados"}, {"CATEGORIACONTRIBUINTE", 1}});
    payroll::teste::GravarTabelaINSS(Conexao(), payroll::teste::TabelaINSSOficial(2026));
    payroll::teste::GravarTabelaIRRF(Conexao(), payroll::teste::TabelaIRRFOficial(2025));
    payroll::teste::GravarReducaoIRRF(Conexao(), Dia(1, 1, 2026), payroll::teste::ReducaoIRRFOficial2026());
    Inserir("ESCALA", {{"CODIGOESCALA", 1}, {"DESCRESCALA", "Comercial"}, {"CARGAHORMENSAL", 220 * 60},
                       {"CARGAHORDIARIA", 8 * 60}});
    Inserir("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"PERCADIANTAMENTO", D("40")}});
    payroll::teste::GravarLinhasEntregues(Conexao(), {"EVENTO", "PROCEDIMENTO"});
  }

  void Inserir(const std::string& tabela, const TnLinha& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }

  // A period of the whole month of the competence; extras: TIPODCTOCOMPL...
  void Periodo(int codigo, TnTipoCalculoFolha tipo, fw::TnData compet, fw::TnData pagamento, TnLinha extras = {}) {
    extras["CODIGOEMPRESA"] = 1;
    extras["CODIGOPERCALCULO"] = codigo;
    extras["CODIGOTIPOCALC"] = static_cast<int>(tipo);
    extras["COMPET"] = compet;
    extras["DATAINICIALFOLHA"] = compet;
    extras["DATAFINALFOLHA"] = compet.FimDoMes();
    extras["DATAPGTO"] = pagamento;
    extras["DATAPGTODIRET"] = pagamento;
    extras["FECHADO"] = "0";
    Inserir("PERIODOCALCULO", extras);
  }
  // Extras go to FUNCCONTRATO (RECEBEADTO, PERCADTO, DATADEM...).
  void Contrato(int codigo, fw::TnData admissao, const char* salario, TnLinha extras = {}) {
    extras["CODIGOEMPRESA"] = 1;
    extras["CODIGOFUNCCONTR"] = codigo;
    if (!extras.count("CODIGOTIPOCONTR")) extras["CODIGOTIPOCONTR"] = 1;
    extras["DATAADM"] = admissao;
    extras["CODIGOSIT"] = 1;
    if (!extras.count("RECEBEADTO")) extras["RECEBEADTO"] = 1;
    Inserir("FUNCCONTRATO", extras);
    Inserir("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao},
                           {"CODIGOESCALA", 1}});
    Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATATRANSF", admissao},
                          {"CODIGOESTAB", 1}});
    Salario(codigo, admissao, 1, salario);
  }
  void Salario(int contrato, fw::TnData desde, int seq, const char* valor) {
    Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", desde},
                            {"SEQ", seq}, {"TIPOSALARIO", 1}, {"VALORSAL", D(valor)}});
  }
  void Variavel(int periodo, int contrato, int seq, int evento, const char* referencia, const char* valor = "0") {
    Inserir("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                               {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", evento},
                               {"REFEREVENTO", D(referencia)}, {"VALOREVENTO", D(valor)}});
  }

  // Calculates the period (its own type decides what) and fails the case on
  // any warning unless asked to keep them.
  std::unique_ptr<TCalculoFolha> Calcular(int periodo, bool memoria = false, bool aceitarAvisos = false) {
    auto c = std::make_unique<TCalculoFolha>();
    c->Empresas = "1";
    c->CodigoPerCalculo = periodo;
    c->GerarMemoriaCalculo = memoria;
    c->ExecutarCalculo(Conexao());
    if (!aceitarAvisos) {
      EXPECT_TRUE(c->Avisos().Vazio()) << c->Avisos().ObterMensagensEmString(" | ");
    }
    return c;
  }
  // The written items of a contract: "code,reference,value;" by code.
  std::string Itens(int periodo, int contrato) {
    return Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOPERCALCULO = " + std::to_string(periodo) + " AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " ORDER BY CODIGOEVENTO");
  }
  // A column of an item's row ("-" when there is none).
  std::string Valor(int periodo, int contrato, int evento, const char* coluna = "VALOREVENTO") {
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                                  "CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :E",
                              {{"P", periodo}, {"C", contrato}, {"E", evento}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, false);
  }
  // The message of a run refused whole; "calculado: " and its warnings when it ran.
  std::string MensagemDaRecusa(TCalculoFolha& calculo) {
    try {
      calculo.ExecutarCalculo(Conexao());
    } catch (const EnCalculoFolha& e) {
      return e.what();
    }
    return "calculado: " + calculo.Avisos().ObterMensagensEmString(" | ");
  }
  // A column of the contract's IMPOSTOCALCULO row in the period.
  std::string Imposto(int periodo, int contrato, const char* coluna) {
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                                  "CODIGOFUNCCONTR = :C",
                              {{"P", periodo}, {"C", contrato}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, false);
  }
};

}  // namespace payroll::teste
