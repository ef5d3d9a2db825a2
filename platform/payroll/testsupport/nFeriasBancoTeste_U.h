#pragma once
// For the tests of vacations in the engine: a fresh database with every
// table a vacation receipt's calculation and a monthly payroll read and
// write, the standard pay-item set as delivered, company 1 with its
// establishment 1, a contract type under the labour code (FGTS at 8%), the
// official INSS tables of 2024 and 2025 and the IRRF tables of 02/2024 and
// 05/2025, the 220-hour schedule, and builders of contracts and rows.
#include <map>
#include <string>

#include "platform/payroll/engine/nGravacaoReciboFerias_U.h"
#include "nTabelasNoBancoTeste_U.h"
#include "nTabelasOficiaisTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll::teste {

class TnTesteBancoFerias : public fw::teste::TnTesteBanco {
 protected:
  using TnLinha = std::map<std::string, fw::TnValor>;

  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "ESTAB", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "FUNCSALARIO", "FUNCESCALA",
                  "ESCALA", "FUNCCARGO", "FUNCLOCAL", "AFASTAMENTO", "SITUACAO", "DEPENDENTE", "PENSAOJUD",
                  "PENSAOJUDEV", "EVENTOFIXO", "EVENTOEMPRESA", "EVENTOVARIAVEL", "EVENTO", "PROCEDIMENTO",
                  "ESTRUTURA", "EVENTOFORMULA", "EVENTOBASE", "EVENTOTIPOCALC", "EVENTOFORMULACAMPO", "CALCULOEVENTO",
                  "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO", "CALCULOPENSAO", "TRAVACALCULO", "CALCULOINTERROMPIDO", "TABELAINSS",
                  "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF", "FAIXAIRRFREDUCAO", "FERIADO", "CFGESTABRUV",
                  "CFGEMPRESARUV", "GPS", "FPASIMPOSTO", "FUNCPESSOA", "RECIBOFERIAS", "PERIODOAQUIS",
                  "FERIASEVENTO", "FERIASEVDCTO", "FERIASMOVIM", "RECIBOFERIASIRRF", "RECIBOFERIASDIASDESCON",
                  "ADTOFERIAS", "IRRFFOLHA", "DEBITOFOLHA", "FUNCSINDICATO", "SINDEXCECAOMEDIA",
                  "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIAEVENTO", "SINDCONVENCAO"});
    Conexao().Executar(fw::SQLCriarSequence(*fw::TnDicionario::Instancia()->Sequence(payroll::kGeradorDebitoFolhaFerias), GetParam()));
    GravarLinhasEntregues(Conexao(), {"EVENTO", "PROCEDIMENTO", "ESTRUTURA"});
    Inserir("EMPRESA", {{"CODIGOEMPRESA", 1}, {"NOMEEMPRESA", "Empresa Um"}});
    Inserir("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}});
    Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Empregado"}, {"CALCULAINSS", "1"},
                             {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", fw::TnDecimal(8)}, {"CODIGOTABINSS", 1}});
    Inserir("TABELAINSS", {{"CODIGOTABINSS", 1}, {"DESCRTABINSS", "Empregados"}, {"CATEGORIACONTRIBUINTE", 1}});
    for (int ano : {2024, 2025}) {
      GravarTabelaINSS(Conexao(), TabelaINSSOficial(ano));
      GravarTabelaIRRF(Conexao(), TabelaIRRFOficial(ano));
    }
    Inserir("ESCALA", {{"CODIGOESCALA", 1}, {"DESCRESCALA", "Comercial"}, {"CARGAHORMENSAL", 220 * 60},
                       {"CARGAHORDIARIA", 8 * 60}});
  }

  void Inserir(const std::string& tabela, const TnLinha& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  // Contract `codigo` of person `codigo` (CPF given) admitted on `admissao`
  // with a monthly salary from then, on the schedule and at establishment 1,
  // and its first acquisition period, a year long.
  void Contrato(int codigo, fw::TnData admissao, const char* salario = "3000.00", const char* nome = "Ana") {
    Inserir("FUNCPESSOA", {{"CODIGOFUNCPESSOA", codigo}, {"NOMEFUNC", nome}, {"CPFFUNC", "123.456.789-09"}});
    Inserir("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"CODIGOTIPOCONTR", 1},
                             {"CODIGOFUNCPESSOA", codigo}, {"DATAADM", admissao}, {"CODIGOSIT", 1}});
    Inserir("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao},
                           {"CODIGOESCALA", 1}});
    Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATATRANSF", admissao},
                          {"CODIGOESTAB", 1}});
    Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao}, {"SEQ", 1},
                            {"TIPOSALARIO", 1}, {"VALORSAL", fw::TnDecimal::DeTexto(salario)}});
    Inserir("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao},
                             {"DATAFINAL", admissao.SomarAnos(1).SomarDias(-1)}, {"SITPERIODO", 2}});
  }
};

}  // namespace payroll::teste
