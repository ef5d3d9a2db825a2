#pragma once
// The eSocial layer's functions the labour-lawsuit field expressions call by
// name: the layout functions of nFuncoesLeiauteESocial_U (CONFERIRVERSAOLEIAUTE
// among them) and PEGARCATEGESOCIAL4XX (category)
// whether a category of the public-agent group carries a category of origin
// (401 union leader, 410 worker on loan: the groups infoDirigenteSindical and
// infoTrabCedido of S-2300). Registered by the library that uses them.
namespace bookkeeping {

// The public-agent categories that come with a category of origin.
bool CategoriaESocialComOrigem(int categoria);

void RegistrarFuncoesLeiauteProcTrab();
void RemoverFuncoesLeiauteProcTrab();

}  // namespace bookkeeping
