#pragma once
// What the tests of the payroll-loan reports share (test programs only): the
// demo database emptied of loans and S-5003 returns, and writers of a
// worker-credit loan with its instalment, of a return transaction and of its
// loan lines. The demo's advance type 2 is the worker-credit one; contract 1
// of company 1 is Ana Souza (CPF 123.456.789-09).
#include <cstdint>
#include <map>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane::teste {

inline constexpr const char* kCPFAnaSouza = "12345678909";

class TnTesteRelatoriosConsignado : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"VALEPARCELA", "VALE", "ESOCIALRET5003ECONSIGNADO", "ESOCIALEVENTORETORNO5003", "ESOCIALTRANSACAO"});
  }

  // A loan (VALE) of the contract with one instalment of 03/2025 (or the
  // competence given); pago < 0 leaves the paid value empty.
  void Emprestimo(int contrato, int seq, const char* nrDoc, const char* instituicao, double valor, int status,
                  double pago = -1, const char* compet = "2025-03-01", int empresa = 1) {
    const fw::TnData data = fw::TnData::DeAnoMesDia(2025, 1, 10);
    Semear("VALE", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAVALE", data}, {"SEQ", seq},
                    {"CODIGOTIPOVALE", 2}, {"ORIGEMDADO", 3}, {"VALORBRUTO", 0.0}, {"DESCONTOIR", 0.0},
                    {"VALORLIQUIDO", 0.0}, {"NUMEROPARCELA", 0}, {"COMPETINICIAL", data.InicioDoMes()},
                    {"EMPRESTIMOGARANTIAFGTS", "0"}, {"INSTFINANC", instituicao}, {"NRDOC", nrDoc},
                    {"EHECONSIGNADO", 1}});
    std::map<std::string, fw::TnValor> parcela = {
        {"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAVALE", data}, {"SEQ", seq},
        {"NROPARCELA", 3}, {"COMPET", *fw::TnData::LerISO(compet)}, {"TIPODESCONTO", status},
        {"VALORPARCELA", valor}, {"ORIGEMDADO", 3}, {"CODIGOUSUARIO", 0},
        {"DATAHORALCTO", fw::TnDataHora(data, 9 * 3600000)}};
    if (pago >= 0) parcela["VALORPAGO"] = pago;
    Semear("VALEPARCELA", parcela);
  }

  // A transaction of an S-1200 in the status, rectifying another one (0: none).
  void Transacao(std::int64_t codigo, int status, std::int64_t retifica = 0, int empresa = 1) {
    std::map<std::string, fw::TnValor> t = {
        {"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", codigo}, {"ESCRITURACAO", 1},
        {"DATA", fw::TnData::DeAnoMesDia(2025, 4, 5)}, {"DATAHORALCTO", fw::TnDataHora(fw::TnData::DeAnoMesDia(2025, 4, 5))},
        {"CODIGOUSUARIO", 0}, {"EVENTO", "S-1200"}, {"TIPOENVIO", 1}, {"STATUS", status}, {"TIPOAMBIENTE", 2},
        {"ORIGEMDADO", 1}};
    if (retifica) t["CODIGOESOCIALTRANSACAORETIF"] = retifica;
    Semear("ESOCIALTRANSACAO", t);
  }

  // The S-5003 return of the transaction for the CPF and 03/2025.
  void Retorno(std::int64_t transacao, const char* cpf = kCPFAnaSouza, int empresa = 1) {
    Semear("ESOCIALEVENTORETORNO5003", {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", transacao},
                                        {"EVENTO", "S-1200"}, {"CPFTRAB", cpf},
                                        {"PERAPUR", fw::TnData::DeAnoMesDia(2025, 3, 1)}});
  }
  void LinhaRetorno(std::int64_t transacao, int seq, const char* nrContrato, const char* instituicao, double valor,
                    int empresa = 1) {
    Semear("ESOCIALRET5003ECONSIGNADO", {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", transacao},
                                         {"EVENTO", "S-1200"}, {"SEQESTABLOT", 1}, {"SEQINFOTRABFGTS", 1},
                                         {"SEQECONSIGNADO", seq}, {"INSTFINANC", instituicao},
                                         {"NRCONTRATO", nrContrato}, {"VRECONSIGNADO", valor}});
  }
};

}  // namespace corvane::teste
