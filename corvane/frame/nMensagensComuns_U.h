#pragma once
// Messages several screens of the library give in the same words: written
// once here, each screen's header includes this one.

namespace corvane {

inline constexpr const char* kMsgDataFinalMenorInicial = "Data final não pode ser menor que a data inicial!";
inline constexpr const char* kMsgLimitesConflitam = "Limites Informados Conflitam com Limites já Existentes!";
inline constexpr const char* kMsgCompetenciaJaVinculada = "Competência Inicial/Final, já vinculada em outra seleção.";
inline constexpr const char* kMsgDataInicialFeriasVazia = "Data Inicial das Férias não pode ser vazia!";
inline constexpr const char* kMsgDataInicialVazia = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgCentroCustoEOutraEmpresa =
    "Deve-se preencher Centro de Custo e Outra Empresa ou nenhum deles";
inline constexpr const char* kMsgFuncionarioInvalido = "Funcionário Inválido";
inline constexpr const char* kMsgFuncionarioComRescisao = "Funcionário possui Rescisão Cadastrada";
inline constexpr const char* kMsgEmpresaInvalida = "Código da Empresa inválido!";
inline constexpr const char* kMsgCompetenciaInvalida = "Competência Inválida!";

}  // namespace corvane
