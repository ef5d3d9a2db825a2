#pragma once
// The checks of a lawsuit contract row (PROCTRABINFOCONTRATO) before it is
// saved, in their order: the sequence, the regime and part time against the
// category, the predecessor's registration kind, the termination and TSVE
// dates, the contract kind against the header's direct and indirect
// responsible (ESOCIALPROCTRAB), the alimony values, the competences
// against the admission, the start of the TSVE and the sentence, one
// contract without admission event per lawsuit, and the category changes
// (PROCTRABMUDCATEG) a contract without announced change may not keep.
// A refusal is an EnField on its field; the reminders of the details the
// answers make necessary (bases, unified contracts, allowance, category
// changes, intermittent days) are information dialogs with "Ok" that never
// stop the save.
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgSequenciaInvalida = "Valor inválido para o campo Sequência";
inline constexpr const char* kMsgRegimePrevInvalido = "Valor inválido para o campo Tipo de regime previdenciário ";
inline constexpr const char* kMsgTempoParcialInvalido = "Valor inválido para o campo Tempo parcial";
inline constexpr const char* kMsgTipoInscSucedidoInvalido =
    "Valor inválido para o campo Tipo Inscrição Empregador Anterior";
inline constexpr const char* kMsgDesligAntesAdmissao =
    "Data de desligamento do vínculo deve ser maior ou igual a data da admissão";
inline constexpr const char* kMsgDataRescisaoInvalida = "Data de Rescisão inválida. Verifique!";
inline constexpr const char* kMsgCompIniAposDeslig =
    "Competência Inicial não pode ser posterior a data de desligamento. Revise!";
inline constexpr const char* kMsgCompFimAposDeslig =
    "Competência Final não pode ser posterior a data de desligamento. Revise!";
inline constexpr const char* kMsgTerminoAntesInicio =
    "Data do término deve ser maior ou igual a Data de início de TSVE";
inline constexpr const char* kMsgRespIndireta =
    "Para utilizar o tipo de Contrato 8- Responsabilidade indireta, precisa ter o responsável direto informado";
inline constexpr const char* kMsgPreencherUnificacao =
    "Para tipo de contrato \"9-Trabalhador cujos contratos foram unificados (unicidade contratual)\" é necessário "
    "preencher a aba Unificação de Vínculo.";
inline constexpr const char* kMsgRespDiretoVersao12 =
    "Para utilizar o tipo de contrato 1, 2, 3, 4, 5, 7, ou 9, não deve possuir o responsável direto informado.";
inline constexpr const char* kMsgRespDiretoAnterior =
    "Para utilizar o tipo de contrato 1, 2, 3, 4, 5, 6, 7, ou 9, não deve possuir o responsável direto informado.";
inline constexpr const char* kMsgPreencherBasesReperc1 =
    "Para processos com repercussão \"1 - Decisão com repercussão tributária e/ou FGTS\" é necessário o "
    "preenchimento da aba \"Bases de Cálculo\".";
inline constexpr const char* kMsgPreencherBasesReperc5 =
    "Para processos com repercussão \"5 - Decisão com repercussão tributária e/ou FGTS com pagamento através de "
    "depósito judicial\" é necessário o preenchimento da aba \"Bases de Cálculo\".";
inline constexpr const char* kMsgPercentualPensao =
    "O percentual de pensão alimentícia deverá ser informado com valor maior que 0 ou menor/igual a 100";
inline constexpr const char* kMsgValorPensaoContrato =
    "O valor de pensão alimentícia deverá ser informado com valor maior que 0";
inline constexpr const char* kMsgCompIniTipos13789 =
    "Para os Tipos de Contrato 1, 3, 7, 8 e 9, deve ser informada a Competência Inicial com data igual ou posterior "
    "à data de admissão.";
inline constexpr const char* kMsgCompIniTipos245 =
    "Para os Tipos de Contrato 2, 4 ou 5, deve ser informada a Competência Inicial com data igual à data de "
    "admissão.";
inline constexpr const char* kMsgCompIniTipo6 =
    "Para o Tipo de Contrato 6, deve ser informada a Competência Inicial com data igual ou posterior à data de "
    "início do TSVE.";
inline constexpr const char* kMsgCompFimSentenca =
    "A Competência Final informada deve ser igual ou posterior à Competência Inicial e igual ou anterior à da Data "
    "Sentença.";
inline constexpr const char* kMsgPreencherAbono =
    "Para processos que no campo \"Indenização Subst. do abono salarial\" estiver selecionada a opção \"Sim\" é "
    "necessário o preenchimento da aba \"Abono\".";
inline constexpr const char* kMsgUmContratoSemAdmissao =
    "No evento S-2500 é permitido informar somente um contrato com Indicativo Evento Admissão Declarante = Não. "
    "Para este processo já existe um registro com esta informação. Revise!";
inline constexpr const char* kMsgPreencherMudancaCategoria =
    "Para processos que no campo \"Alteração de Categoria\" estiver selecionada a opção \"Sim\" é necessário o "
    "preenchimento da aba \"Mudança Categoria/Natureza Atividade\"";
inline constexpr const char* kMsgPreencherMudancaNatureza =
    "Para processos que no campo \"Reconhecimento de Natureza de Atividade\" estiver selecionada a opção \"Sim\" é "
    "necessário o preenchimento da aba \"Mudança Categoria/Natureza Atividade\"";
inline constexpr const char* kMsgExcluirMudancaCategoria =
    "Necessário excluir a informação da aba Mudança Categoria/Natureza Atividade.";
inline constexpr const char* kMsgPreencherIntermitentes =
    "Para processos que no campo \"Categoria\" estiver informada a opção \"111-Empregado-contrato de trabalho "
    "intermitente\" é necessário o preenchimento da aba \"Intermitentes\"";

// Runs the checks on the row being saved; throws EnField at the first
// refusal.
void ChecarContratoProcTrab(const fw::TnClientDataSet& ds);

}  // namespace corvane
