#pragma once
// What the printed documents of the payroll (payslips, receipts, the
// termination's term) read alike: the pay item's description at a date, the
// employer's header, and a calculation's stored items sorted into the
// receipt's columns. Earnings (types 1, 2 and 5) and deductions (3 and 6) go
// to ITENS; informative items (4, 7 and the system's own from 5000 but the
// totalisers) to INFORMATIVOS; the totals and the net are the stored
// totalisers (5021 + 5022, 5023, 5020), never summed again here.
#include <string>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/report/nModeloRelatorio_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// SQL: the columns CODIGOEVENTO, DESCREVENTO, TIPOEVENTO of the version of
// EVENTO `ev` (alias) in force at :DF for the item `item`.CODIGOEVENTO: the
// latest not after :DF, else the earliest. To be joined as
// "JOIN EVENTO EV ON " + CondicaoVersaoEvento("EV", "CE").
std::string CondicaoVersaoEvento(const std::string& ev, const std::string& item);

// The employer's name and the head office's CNPJ (EMPRESA, CNPJ), and its
// establishments by code (ESTAB: "code - name").
struct TnEmpregadorDocumento {
  report::TnRegistroRelatorio cabecalho;
  std::vector<report::TnRegistroRelatorio> estabelecimentos;  // CODIGOESTAB, NOMEESTAB, INSCRFEDERAL
  std::string NomeEstab(const std::string& codigo) const;
};
TnEmpregadorDocumento LerEmpregadorDocumento(fw::TnDMConexao& conexao, int empresa);

// The parameters of a document's query: E the company and, when a period is
// named (above zero), DI and DF its first and last days; EnParam on the
// period item when the company has no such period.
fw::TnParametros ParametrosPeriodoDocumento(fw::TnDMConexao& conexao, int empresa, int periodo);

// Sorts `itens` (rows of CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, REFEREVENTO,
// VALOREVENTO) into `recibo`: ITENS, INFORMATIVOS (and TEMINFORMATIVOS),
// TOTALPROVENTOS, TOTALDESCONTOS, LIQUIDO.
void PreencherItensRecibo(const std::vector<report::TnRegistroRelatorio>& itens, report::TnRegistroRelatorio& recibo);

// The value of the item of that code among `itens`; empty when absent.
std::string ValorItemDocumento(const std::vector<report::TnRegistroRelatorio>& itens, int codigo,
                               const char* campo = "VALOREVENTO");

}  // namespace corvane
