#pragma once
// What the S-2501 modules of a lawsuit's taxes share: the keys of the
// levels (payment, worker, competence, IRRF row and the suspension chain
// below it), the record-keeping stamp, the CPF and CNPJ tests, and the reads
// of a row's own IRRF row (FUNCPROCESSOTRABINFOCRIRRF) by its whole key.
//
// A detail of an IRRF row reads its own parent, the row with its company,
// lawsuit, sequence, payment date, CPF and SEQINFOCRIRRF: SEQINFOCRIRRF is
// numbered within one payment, so a read without the payment date would
// find another payment's row of the same number.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kChavePagamentoTrib = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO";
inline constexpr const char* kChaveTrabalhadorTrib = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB";
inline constexpr const char* kChaveCompetenciaTrib =
    "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;COMPETENCIA";
inline constexpr const char* kChaveIRRFTrib = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF";
inline constexpr const char* kChaveProcRetTrib =
    "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQINFOPROCRET";
inline constexpr const char* kChaveValoresTrib =
    "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQINFOPROCRET;SEQINFOVALORES";
inline constexpr const char* kChaveDedSuspTrib =
    "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQINFOPROCRET;SEQINFOVALORES;SEQDEDSUSP";

inline constexpr const char* kClasseTribProcTrab = "TnRuvDMFuncProcessoTrabTrib";
inline constexpr const char* kClasseIRRFProcTrab = "TnRuvDMFuncProcessoTrabInfoCrIRRF";
inline constexpr const char* kTabelaIRRFProcTrab = "FUNCPROCESSOTRABINFOCRIRRF";

// The IRRF revenue codes of S-2501 (TPCR).
inline constexpr int kTPCRDecisaoJT = 593656;
inline constexpr int kTPCRCCPNinter = 56152;
inline constexpr int kTPCRRRA = 188951;

// The layout version that follows S-1.2 (S-1.3) and S-1.2 itself.
inline constexpr int kVersaoLeiauteS13 = 12;
inline constexpr int kVersaoLeiauteS12 = 11;

inline constexpr const char* kMsgSoReceitaDecisaoJT = "Cadastro válido apenas para Código de Receita-CR: 593656.";

// The row's values of the key's columns (";"-joined) as bound parameters,
// an empty one as a null of its column's type.
fw::TnParametros ParametrosDaChaveTrib(const fw::TnClientDataSet& ds, std::string_view chave);
// "A = :A AND B = :B ..." over the key's columns.
std::string CondicaoDaChaveTrib(std::string_view chave);

// A column of the row's own IRRF row (the row's first six key columns);
// null when there is none.
fw::TnValor ColunaDoIRRFTrib(const fw::TnClientDataSet& ds, const char* coluna);
// TPCR of the row's own IRRF row; nullopt when there is none.
std::optional<int> ReceitaDoIRRFTrib(const fw::TnClientDataSet& ds);
// Refuses (on campoSequencia) a row whose own IRRF row has a revenue code
// other than 593656; a row without its IRRF row passes.
void ChecarReceitaDecisaoJT(const fw::TnClientDataSet& ds, const char* campoSequencia);

// Filled, not "000.000.000-00", the 14 characters of the mask and a valid
// CPF; else the field error "CPF inválido!" on the field.
void ChecarCPFTrib(const fw::TnClientDataSet& ds, const char* campo);
// Filled, not "00.000.000/0000-00", 18 characters and a valid CNPJ; else
// "CNPJ inválido!".
void ChecarCNPJTrib(const fw::TnClientDataSet& ds, const char* campo);

// The field's text without surrounding blanks, empty when null.
std::string TextoTrib(const fw::TnClientDataSet& ds, const char* campo);
bool PreenchidoTrib(const fw::TnClientDataSet& ds, const char* campo);
// The field's amount, 0 when empty.
fw::TnDecimal ValorOuZeroTrib(const fw::TnClientDataSet& ds, const char* campo);
int InteiroOuZeroTrib(const fw::TnClientDataSet& ds, const char* campo);
// A filled amount of 0 or less refuses the row on the field with the message.
void ChecarPositivoTrib(const fw::TnClientDataSet& ds, const char* campo, const std::string& mensagem);

// The parent levels' sequences of a row of the suspension chain: the
// module refuses their absence with its own message, not the framework's
// required-field one.
void DeixarPaisAoModulo(fw::TnDMClientDataSet& dm, std::initializer_list<const char*> campos);

// Who saved the row and when, while it is inserted or changed; every save
// is a typed one (ORIGEMDADO 2).
void CarimbarTributoProcTrab(fw::TnDMClientDataSet& dm);

// The editing modules of the lawsuit's tax details: the stamp on each new
// row and before each post.
class TnDMTributoProcTrab : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;
};

}  // namespace corvane

namespace corvane {

// The monthly IRRF deduction per dependant, R$ 189,59 (Lei 9.250/1995,
// art. 4, III, as amended by Lei 13.149/2015): the most a deduction for a
// dependant of an IRRF row may be.
inline constexpr const char* kDeducaoPorDependenteIRRF = "189.59";

// The reminder a deduction for a dependant leaves after a successful check.
inline constexpr const char* kMsgCPFDependenteCadastrado =
    "O CPF do dependente deve estar cadastrado no eSocial (S-2200/S-2205/S-2300 ou no grupo infoDep)";

}  // namespace corvane
