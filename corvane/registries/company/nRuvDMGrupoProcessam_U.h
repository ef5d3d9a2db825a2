#pragma once
// Processing groups (GRUPOPROCESSAM): sets of companies processed together,
// with their member companies (GRUPOEMPRESA) as the detail. A new group's
// code comes from a generator, so that two users inserting at once never
// get the same one, and is never below the highest code in use.
#include <memory>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kSQLGrupoProcessam01 = "GrupoProcessam01";  // the group codes, the highest first
inline constexpr const char* kGeradorGrupoProcessam = "GEN_GRUPOPROCESSAM";
inline constexpr int kMaiorCodigoGrupo = 999;

inline constexpr const char* kMsgCodigoGrupoInvalido = "Código do Grupo de Processamento Inválido!";
inline constexpr const char* kMsgDescricaoGrupoNula = "Descrição do Grupo de Processamento não pode ser nula!";

class TnRuvDMGrupoProcessam : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void nClientDataSetAfterInsert() override;
  void ValidarDado() override;

 private:
  int ProximoCodigo();
  std::unique_ptr<fw::TnClientDataSet> codigos_;
};

class TnRuvDMGrupoEmpresa : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCGrupoEmpresa : public fw::TnDMConsulta {};

// Code below 1: the group message on the field.
void ChecarCodigoGrupo(const fw::TnClientDataSet& ds);

}  // namespace corvane

namespace nRuvDMGrupoProcessam_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMGrupoProcessam_U
