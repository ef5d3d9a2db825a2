#pragma once
// What the details of a lawsuit contract (PROCTRABINFOCONTRATO) share: the
// contract condition (the detail row's company, process, CPF, lawsuit
// sequence and contract sequence, bound as parameters), the reads of the
// row's own contract, the dictionary lists some columns take, and the
// editing modules' record-keeping stamp.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kChaveContratoProcTrab = "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB;SEQUENCIA";
inline constexpr const char* kChaveLitigioProcTrab = "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB";
inline constexpr const char* kClasseCabecalhoProcTrab = "TnRuvDMeSocialProcTrab";
inline constexpr const char* kTabelaContratoProcTrab = "PROCTRABINFOCONTRATO";

// The message of a competence outside the contract's period.
inline constexpr const char* kMsgCompetenciaForaProcesso =
    "A competência informada está fora do período de abrangência do processo trabalhista. Revise!";
// The notice before a competence's row is deleted.
inline constexpr const char* kMsgQuantidadeMesesMenor =
    "Quantidade de meses informada será menor que a quantidade de meses compreendidos entre Competência Inicial e "
    "Competência Final do Processo. Revise!";

// "A = :A AND ..." over the contract key, and the row's values for it.
std::string CondicaoContratoProcTrab();
fw::TnParametros ParametrosContratoProcTrab(const fw::TnClientDataSet& ds);
// The same over the lawsuit key (without SEQUENCIA).
std::string CondicaoLitigioProcTrab();
fw::TnParametros ParametrosLitigioProcTrab(const fw::TnClientDataSet& ds);

// A column of the row's own contract; null without one.
fw::TnValor ColunaDoContratoProcTrab(const fw::TnClientDataSet& ds, const char* coluna);
// A column taken as an integer, 0 when empty or without a contract.
int InteiroDoContratoProcTrab(const fw::TnClientDataSet& ds, const char* coluna);

// The field offers the choices of the dictionary entry (when declared).
void UsarListaDicionarioProcTrab(fw::TnDMClientDataSet& dm, const char* campo, const char* entrada);

// The editing modules of a contract's details that keep the record-keeping
// columns: who saved the row and when, while it is inserted or changed;
// every save is a typed one (ORIGEMDADO 2).
class TnDMDetalheContratoProcTrab : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;
};

}  // namespace corvane
