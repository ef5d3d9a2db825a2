#pragma once
// The company copies of the general registries without rules of their own:
// the stability kinds (ESTABILIDADEEMPRESA), qualifications
// (QUALIFICACAOEMPRESA) and professional councils (CONSELHOPROFISEMPRESA) a
// company uses. The company code's limits are the tables' entries.
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

using namespace fw;

class TnRuvDMEstabilidadeEmpresa : public TnDMDaEmpresa {};
class TnRuvDCEstabilidadeEmpresa : public TnDMConsulta {};
class TnRuvDMQualificacaoEmpresa : public TnDMDaEmpresa {};
class TnRuvDCQualificacaoEmpresa : public TnDMConsulta {};
class TnRuvDCConselhoProfisEmpresa : public TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCopiasGeraisEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCopiasGeraisEmpresa_U
