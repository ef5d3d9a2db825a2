#pragma once
// The return modules of the FGTS returns of the worker (S-5003) and of the
// employer (S-5013), the employer's contributions and income tax (S-5011,
// S-5012) and the labour-lawsuit returns (S-5501, S-5503): one description
// per return table (its class, table, columns, key, menu and twin), in the
// form nDescricaoRetornoESocial_U.h gives. Reads nothing at run time; the
// return registry (nRuvDMeSocialRetorno_U) registers them with its own.
#include <span>

#include "nDescricaoRetornoESocial_U.h"

namespace corvane::retornos {

// The modules of the S-5003, S-5011, S-5012, S-5013, S-5501 and S-5503 returns.
std::span<const TnModuloRetornoESocial> ModulosRetornoFGTSEmpregadorProcessos();

}  // namespace corvane::retornos
