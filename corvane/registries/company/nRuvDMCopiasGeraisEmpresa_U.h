#pragma once
// The company copies of the general registries without rules of their own:
// the stability kinds (ESTABILIDADEEMPRESA), qualifications
// (QUALIFICACAOEMPRESA) and professional councils (CONSELHOPROFISEMPRESA) a
// company uses. The company code's limits are the tables' entries.
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMEstabilidadeEmpresa : public TnDMDaEmpresa {};
class TnRuvDCEstabilidadeEmpresa : public fw::TnDMConsulta {};
class TnRuvDMQualificacaoEmpresa : public TnDMDaEmpresa {};
class TnRuvDCQualificacaoEmpresa : public fw::TnDMConsulta {};
class TnRuvDCConselhoProfisEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCopiasGeraisEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCopiasGeraisEmpresa_U
